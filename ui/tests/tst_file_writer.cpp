#include "AppError.h"
#include "FileWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString MessageOf(const QString& path, const QByteArray& bytes)
{
    try {
        WriteWholeFile(path, bytes);
    } catch (const AppError& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

// Root may write anywhere; while one of these lives, this thread's file
// access is checked as an ordinary user's, so permissions refuse as they
// would for a pupil's account.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() : previous_(getuid() == 0 ? setfsuid(65534) : -1) {}
    ~AsOrdinaryUser()
    {
        if (previous_ != -1)
            setfsuid(static_cast<uid_t>(previous_));
    }

private:
    int previous_;
};

// Files may grow to `bytes` while one of these lives; a longer write fails
// as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace

class TestFileWriter : public QObject {
    Q_OBJECT
private slots:
    void writesTheBytesAndReplacesAnOldFile();
    void folderThatRefusesWritingCreatesNothing();
    void readOnlyFileIsLeftAlone();
    void fullDiskLeavesTheOldFileIntact();
};

void TestFileWriter::writesTheBytesAndReplacesAnOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kekka.csv");
    Write(path, QByteArray(5000, 'x'));
    const QByteArray bytes("\"1\",\"\x81\x9b\"\r\n", 12);
    WriteWholeFile(path, bytes);
    QCOMPARE(ReadAll(path), bytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"kekka.csv"});
}

void TestFileWriter::folderThatRefusesWritingCreatesNothing()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("locked");
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    const QString path = folder + "/kekka.csv";
    QString message;
    {
        AsOrdinaryUser user;
        message = MessageOf(path, "abc");
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(message, QStringLiteral("ファイル %1 を作成できません").arg(path));
    QVERIFY(QDir(folder).isEmpty());
}

void TestFileWriter::readOnlyFileIsLeftAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kekka.csv");
    Write(path, "old");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther));
    QString message;
    {
        AsOrdinaryUser user;
        message = MessageOf(path, "new");
    }
    QCOMPARE(message, QStringLiteral("ファイル %1 を作成できません").arg(path));
    QCOMPARE(ReadAll(path), QByteArray("old"));
}

void TestFileWriter::fullDiskLeavesTheOldFileIntact()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kekka.csv");
    const QByteArray old(100, 'o');
    Write(path, old);
    QString message;
    {
        FileSizeLimit limit(4096);
        message = MessageOf(path, QByteArray(64 * 1024, 'n'));
    }
    QCOMPARE(message, QStringLiteral("ストリームへの書き込みエラー"));
    QCOMPARE(ReadAll(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"kekka.csv"});
}

QTEST_GUILESS_MAIN(TestFileWriter)
#include "tst_file_writer.moc"
