// SPDX-License-Identifier: GPL-3.0-or-later
// Which files a look reads again and how often a file counts: a file changed
// behind an unchanged size and modification time is read again, and a file
// reached by two names (a symbolic link, a second hard link) is one run,
// under the name the teacher would expect.
#include "teacher/FolderLook.h"
#include "tests/support/ClassFolderMaker.h"

#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

// How a file is changed behind an unchanged size and time.
enum class Change { CopyKeepingTimes, PutInPlace };
Q_DECLARE_METATYPE(Change)

namespace mokupita {

namespace fs = std::filesystem;

namespace {

const LookProgress kGoOn = [](std::size_t, std::size_t) { return true; };

struct stat statOf(const fs::path& path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        qFatal("no stat of %s", path.c_str());
    return st;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every run the look read, as "shown name: answered".
QStringList runsRead(const FolderLook& look)
{
    QStringList runs;
    for (const ReadOutcome& read : look.read) {
        const auto* run = std::get_if<PupilRun>(&read.outcome);
        runs << QStringLiteral("%1: %2")
                    .arg(QString::fromStdString(read.entry.shownName))
                    .arg(run != nullptr ? QString::number(run->run.answeredCount) : QStringLiteral("refused"));
    }
    return runs;
}

// Two runs of the same size: 4 answers, 3 or 1 of them right.
QByteArray otherVersion(const QString& folder)
{
    const QString path =
        saveRun(folder, QStringLiteral("other"), playRun({10, 0, 0, 0}, 4, [](int k) { return k > 1; }),
                QDateTime(QDate(2026, 6, 2), QTime(10, 0)));
    const QByteArray bytes = bytesOf(path);
    QFile::remove(path);
    return bytes;
}

}  // namespace

class TestFileIdentity : public QObject {
    Q_OBJECT

private slots:
    void changedBehindItsSizeAndTime_data();
    void changedBehindItsSizeAndTime();
    void aFileReachedTwiceCountsOnce_data();
    void aFileReachedTwiceCountsOnce();
    void aLinkNamedAloneIsRead();
};

void TestFileIdentity::changedBehindItsSizeAndTime_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("written over, its time put back (cp -p, rsync)") << Change::CopyKeepingTimes;
    QTest::newRow("another file of the same size and time put in its place (an unzip)") << Change::PutInPlace;
}

// The file's size and modification time are as before, its contents are
// another run's: the next look reads it again.
void TestFileIdentity::changedBehindItsSizeAndTime()
{
    QFETCH(Change, change);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDateTime saved(QDate(2026, 6, 2), QTime(10, 30));
    const QString path = saveRun(folder.path(), QStringLiteral("あおき"),
                                 playRun({10, 0, 0, 0}, 4, [](int k) { return k > 3; }), saved);
    const QByteArray other = otherVersion(folder.path());
    QCOMPARE(other.size(), bytesOf(path).size());
    QVERIFY(other != bytesOf(path));
    const fs::path file = path.toStdString();

    const FolderLook first = lookAt({folder.path().toStdString()}, {}, kGoOn);
    QCOMPARE(runsRead(first), QStringList{QStringLiteral("あおき: 4")});
    const struct stat before = statOf(file);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    // The change time has the kernel's coarse clock: written over until it
    // differs, as any later copy's would.
    struct stat after {};
    do {
        if (change == Change::CopyKeepingTimes) {
            QFile over(path);
            QVERIFY(over.open(QIODevice::ReadWrite));
            QCOMPARE(over.write(other), other.size());
            over.close();
            QCOMPARE(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
        } else {
            const fs::path unpacked = folder.filePath(QStringLiteral(".unpacked")).toStdString();
            QFile next(QString::fromStdString(unpacked.string()));
            QVERIFY(next.open(QIODevice::WriteOnly));
            QCOMPARE(next.write(other), other.size());
            next.close();
            QCOMPARE(utimensat(AT_FDCWD, unpacked.c_str(), times, 0), 0);
            QCOMPARE(rename(unpacked.c_str(), file.c_str()), 0);
        }
        after = statOf(file);
    } while (after.st_ctim.tv_sec == before.st_ctim.tv_sec && after.st_ctim.tv_nsec == before.st_ctim.tv_nsec
             && after.st_ino == before.st_ino);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

    const FolderLook second = lookAt({folder.path().toStdString()}, first.seen, kGoOn);
    QCOMPARE(runsRead(second), QStringList{QStringLiteral("あおき: 4")});
    const auto* run = std::get_if<PupilRun>(&second.read.front().outcome);
    QVERIFY(run != nullptr);
    QCOMPARE(run->run.rightCount, 1);
    // And left alone once read.
    QVERIFY(lookAt({folder.path().toStdString()}, second.seen, kGoOn).read.empty());
}

void TestFileIdentity::aFileReachedTwiceCountsOnce_data()
{
    // Each row: the links made beside the runs あおき (4 answers) and いとう
    // (2 answers, in the subfolder 2kumi), "name -> target" for a symbolic
    // link and "name => target" for a hard link, relative to the folder; and
    // the runs read.
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("read");
    const QString aoki = QStringLiteral("あおき: 4");
    const QString ito = QStringLiteral("2kumi/いとう: 2");
    QTest::newRow("a link to the newest run, sorting after it")
        << QStringList{QStringLiteral("最新.csv -> あおき.csv")} << QStringList{ito, aoki};
    QTest::newRow("a link sorting before its file")
        << QStringList{QStringLiteral("0newest.csv -> あおき.csv")} << QStringList{ito, aoki};
    QTest::newRow("a link in a subfolder to a file above")
        << QStringList{QStringLiteral("2kumi/あ.csv -> ../あおき.csv")} << QStringList{ito, aoki};
    QTest::newRow("a link above to a file in a subfolder")
        << QStringList{QStringLiteral("あ.csv -> 2kumi/いとう.csv")} << QStringList{ito, aoki};
    QTest::newRow("two links to one file")
        << QStringList{QStringLiteral("x.csv -> あおき.csv"), QStringLiteral("y.csv -> x.csv")}
        << QStringList{ito, aoki};
    // Neither name is the file's own: the first by name, on every look.
    QTest::newRow("a second hard link, sorting first")
        << QStringList{QStringLiteral("0copy.csv => あおき.csv")} << QStringList{QStringLiteral("0copy: 4"), ito};
    QTest::newRow("a second hard link, sorting after")
        << QStringList{QStringLiteral("ん.csv => あおき.csv")} << QStringList{ito, aoki};
    QTest::newRow("a link to a file outside the folder") << QStringList{QStringLiteral("よそ.csv -> ../outside.csv")}
                                                         << QStringList{ito, aoki, QStringLiteral("よそ: 1")};
    QTest::newRow("a copy is another file")
        << QStringList{QStringLiteral("copy.csv")} << QStringList{ito, QStringLiteral("copy: 4"), aoki};
}

void TestFileIdentity::aFileReachedTwiceCountsOnce()
{
    QFETCH(QStringList, links);
    QFETCH(QStringList, read);
    QTemporaryDir top;
    QVERIFY(top.isValid());
    const QString folder = top.filePath(QStringLiteral("class"));
    const QDateTime saved(QDate(2026, 6, 2), QTime(10, 30));
    const QString aoki =
        saveRun(folder, QStringLiteral("あおき"), playRun({10, 0, 0, 0}, 4, [](int) { return false; }), saved);
    saveRun(folder, QStringLiteral("2kumi/いとう"), playRun({11, 0, 0, 0}, 2, [](int) { return false; }), saved);
    saveRun(top.path(), QStringLiteral("outside"), playRun({12, 0, 0, 0}, 1, [](int) { return false; }), saved);
    const fs::path base = folder.toStdString();
    for (const QString& link : links) {
        if (link.contains(QStringLiteral(" -> "))) {
            const QStringList ends = link.split(QStringLiteral(" -> "));
            fs::create_symlink(ends[1].toStdString(), base / ends[0].toStdString());
        } else if (link.contains(QStringLiteral(" => "))) {
            const QStringList ends = link.split(QStringLiteral(" => "));
            fs::create_hard_link(base / ends[1].toStdString(), base / ends[0].toStdString());
        } else {
            QVERIFY(QFile::copy(aoki, folder + u'/' + link));
        }
    }
    const FolderLook first = lookAt({base}, {}, kGoOn);
    QCOMPARE(runsRead(first), read);
    QCOMPARE(first.seen.size(), static_cast<std::size_t>(read.size()));
    // The same name kept on the next look: nothing read again, nothing gone.
    const FolderLook second = lookAt({base}, first.seen, kGoOn);
    QVERIFY(second.read.empty());
    QVERIFY(second.gone.empty());
}

// A link dropped or chosen by itself is read under its own name.
void TestFileIdentity::aLinkNamedAloneIsRead()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    saveRun(folder.path(), QStringLiteral("あおき"), playRun({10, 0, 0, 0}, 4, [](int) { return false; }),
            QDateTime(QDate(2026, 6, 2), QTime(10, 30)));
    const fs::path link = fs::path(folder.path().toStdString()) / "最新.csv";
    fs::create_symlink("あおき.csv", link);
    const FolderLook look = lookAt({link}, {}, kGoOn);
    QCOMPARE(runsRead(look), QStringList{QStringLiteral("最新: 4")});
}

}  // namespace mokupita

QTEST_GUILESS_MAIN(mokupita::TestFileIdentity)
#include "tst_file_identity.moc"
