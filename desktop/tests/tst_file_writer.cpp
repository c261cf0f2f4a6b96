// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/FileWriter.h"
#include "errors/AppError.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSystemLimits.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace mokupita;

namespace {

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString messageOf(const QString& path, const QByteArray& bytes)
{
    try {
        writeWholeFile(path, bytes);
    } catch (const AppError& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

}  // namespace

class TestFileWriter : public QObject {
    Q_OBJECT
private slots:
    void writesTheBytesAndReplacesAnOldFile();
    void folderThatRefusesWritingCreatesNothing();
    void readOnlyFileIsLeftAlone();
    void existingFileInAFolderThatRefusesNewFiles();
    void fullDiskLeavesTheOldFileIntact_data();
    void fullDiskLeavesTheOldFileIntact();
};

void TestFileWriter::writesTheBytesAndReplacesAnOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kekka.csv");
    write(path, QByteArray(5000, 'x'));
    const QByteArray bytes("\"1\",\"\x81\x9b\"\r\n");
    writeWholeFile(path, bytes);
    QCOMPARE(readAll(path), bytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"kekka.csv"});
}

void TestFileWriter::folderThatRefusesWritingCreatesNothing()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("locked");
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + "/kekka.csv";
    QString message;
    {
        ReadOnlyFolder locked(folder);
        if (!locked.ready())
            QSKIP("this machine lets no folder refuse writing");
        message = messageOf(path, "abc");
    }
    QCOMPARE(message, QStringLiteral("ファイル %1 を作成できません").arg(path));
    QVERIFY(QDir(folder).isEmpty());
}

void TestFileWriter::readOnlyFileIsLeftAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kekka.csv");
    write(path, "old");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther));
    QString message;
    {
        AsOrdinaryUser user;
        message = messageOf(path, "new");
    }
    QCOMPARE(message, QStringLiteral("ファイル %1 を作成できません").arg(path));
    QCOMPARE(readAll(path), QByteArray("old"));
}

// A shared class folder: the pupil may write the file that is there but not
// create one beside it. The file is replaced in place, whole.
void TestFileWriter::existingFileInAFolderThatRefusesNewFiles()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("class");
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + "/kekka.csv";
    write(path, QByteArray(5000, 'o'));
    const auto everyone =
        QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(dir.path(), everyone));
    QVERIFY(QFile::setPermissions(folder, everyone));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                                            | QFile::ReadOther | QFile::WriteOther));
    const QByteArray bytes("\"1\",\"\x81\x9b\"\r\n");
    QString message;
    bool refusesNewFiles = false;
    {
        AsOrdinaryUser user;
        QFile probe(folder + "/probe");
        refusesNewFiles = !probe.open(QIODevice::WriteOnly);
        if (refusesNewFiles)
            message = messageOf(path, bytes);
    }
    QFile::setPermissions(folder, everyone | QFile::WriteOwner);
    if (!refusesNewFiles)
        QSKIP("this machine lets no folder refuse new files");
    QCOMPARE(message, QString());
    QCOMPARE(readAll(path), bytes);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"kekka.csv"});
}

void TestFileWriter::fullDiskLeavesTheOldFileIntact_data()
{
    QTest::addColumn<int>("size");
    // Qt's file buffer holds 16 KiB: a short write of a smaller file shows
    // only when the buffer is flushed.
    QTest::newRow("content larger than the write buffer") << 64 * 1024;
    QTest::newRow("content that fits the write buffer") << 6 * 1024;
}

void TestFileWriter::fullDiskLeavesTheOldFileIntact()
{
    QFETCH(int, size);
    QTemporaryDir dir;
    const QString path = dir.filePath("kekka.csv");
    const QByteArray old(100, 'o');
    write(path, old);
    QString message;
    {
        FileSizeLimit limit(4096);
        message = messageOf(path, QByteArray(size, 'n'));
    }
    QCOMPARE(message, QStringLiteral("ストリームへの書き込みエラー"));
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"kekka.csv"});
}

QTEST_GUILESS_MAIN(TestFileWriter)
#include "tst_file_writer.moc"
