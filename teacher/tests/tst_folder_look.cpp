// SPDX-License-Identifier: GPL-3.0-or-later
// One look at a class folder: every file new to it read, each outcome beside
// its own file and in the listing's order, however many readers share the
// files out; the progress told as it goes; a look stopped by its progress
// handing back nothing; a source that is not there, or no longer, keeping
// what was seen in it; a source named that is no run refused.
#include "teacher/FolderLook.h"
#include "tests/support/ClassFolderMaker.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <mutex>
#include <thread>

namespace mokupita {

namespace {

// Pupil k answered k problems, every one right; every fifth file is damaged.
void makeClass(const QString& folder, int pupils)
{
    for (int k = 1; k <= pupils; ++k) {
        const QString name = QStringLiteral("pupil%1").arg(k, 3, 10, QChar(u'0'));
        if (k % 5 == 0) {
            QFile damaged(folder + u'/' + name + QStringLiteral(".csv"));
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write("not a run\r\n");
            continue;
        }
        saveRun(folder, name, playRun({9, 0, 0, k % 60}, k, [](int) { return false; }),
                QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    }
}

}  // namespace

class TestFolderLook : public QObject {
    Q_OBJECT

private slots:
    void readsEveryFileBesideItsEntry_data();
    void readsEveryFileBesideItsEntry();
    void stoppedByItsProgress();
    void namedSourceNotARunRefused_data();
    void namedSourceNotARunRefused();
    void sourceNotThere_data();
    void sourceNotThere();
    void folderGoneKeepsWhatWasSeen();
    void folderTimesMoveWithItsFiles();
};

void TestFolderLook::readsEveryFileBesideItsEntry_data()
{
    QTest::addColumn<int>("pupils");
    QTest::newRow("one file: read here alone") << 1;
    QTest::newRow("two files") << 2;
    QTest::newRow("seven files") << 7;
    QTest::newRow("a class of 60") << 60;
}

void TestFolderLook::readsEveryFileBesideItsEntry()
{
    QFETCH(int, pupils);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    makeClass(folder.path(), pupils);
    const std::filesystem::path path = folder.path().toStdString();

    std::vector<std::pair<std::size_t, std::size_t>> reports;
    std::mutex reportsLock;
    const std::thread::id caller = std::this_thread::get_id();
    bool otherThreadReported = false;
    const FolderLook look = lookAt({path}, {}, [&](std::size_t done, std::size_t total) {
        const std::lock_guard<std::mutex> lock(reportsLock);
        otherThreadReported |= std::this_thread::get_id() != caller;
        reports.emplace_back(done, total);
        return true;
    });

    const std::vector<FolderEntry> listed = listClassFolder(path);
    QCOMPARE(look.read.size(), listed.size());
    QCOMPARE(look.read.size(), static_cast<std::size_t>(pupils));
    for (std::size_t k = 0; k < listed.size(); ++k) {
        const ReadOutcome& read = look.read[k];
        QCOMPARE(read.entry, listed[k]);
        const int pupil = static_cast<int>(k) + 1;
        if (pupil % 5 == 0) {
            QVERIFY2(std::holds_alternative<RefusedFile>(read.outcome), read.entry.shownName.c_str());
            continue;
        }
        const auto* run = std::get_if<PupilRun>(&read.outcome);
        QVERIFY2(run, read.entry.shownName.c_str());
        QCOMPARE(run->pupil, read.entry.shownName);
        QCOMPARE(run->path, read.entry.path);
        QCOMPARE(run->run.answeredCount, pupil);
        QCOMPARE(static_cast<int>(run->run.problems.size()), pupil);
    }
    QCOMPARE(look.seen.size(), listed.size());

    // From the looking thread only, never going back, the last one whole.
    QVERIFY(!otherThreadReported);
    QVERIFY(!reports.empty());
    for (std::size_t k = 0; k < reports.size(); ++k) {
        QCOMPARE(reports[k].second, listed.size());
        QVERIFY(reports[k].first <= listed.size());
        if (k > 0)
            QVERIFY(reports[k].first >= reports[k - 1].first);
    }
    QCOMPARE(reports.back().first, listed.size());
}

void TestFolderLook::stoppedByItsProgress()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    makeClass(folder.path(), 40);
    // Stopped at once: whatever the helpers had read by then is dropped.
    int reports = 0;
    const FolderLook look = lookAt({folder.path().toStdString()}, {}, [&](std::size_t, std::size_t) {
        ++reports;
        return false;
    });
    QCOMPARE(reports, 1);
    QVERIFY(look.read.empty());
    QVERIFY(look.seen.empty());
    QVERIFY(look.gone.empty());
}

void TestFolderLook::namedSourceNotARunRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a text file") << QStringLiteral("notes.txt");
    QTest::newRow("a run's name, damaged") << QStringLiteral("aoi.csv");
}

void TestFolderLook::namedSourceNotARunRefused()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a run");
    file.close();
    const std::filesystem::path path = file.fileName().toStdString();
    const FolderLook first = lookAt({path}, {}, {});
    QCOMPARE(first.read.size(), std::size_t{1});
    QCOMPARE(first.read.front().entry.path, path);
    const auto* refused = std::get_if<RefusedFile>(&first.read.front().outcome);
    QVERIFY(refused);
    QVERIFY(!refused->reason.empty());
    QVERIFY(first.missing.empty());
    // Once told, it stays as it was: not told again, not gone.
    const FolderLook second = lookAt({path}, first.seen, {});
    QVERIFY(second.read.empty());
    QVERIFY(second.gone.empty());
    QCOMPARE(second.seen, first.seen);
}

void TestFolderLook::sourceNotThere_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a folder") << QStringLiteral("class3");
    QTest::newRow("a run file") << QStringLiteral("aoi.csv");
    QTest::newRow("in a folder not there") << QStringLiteral("class3/aoi.csv");
}

void TestFolderLook::sourceNotThere()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::filesystem::path path = folder.filePath(name).toStdString();
    const FolderLook look = lookAt({path}, {}, {});
    QCOMPARE(look.missing, std::vector<std::filesystem::path>{path});
    QVERIFY(look.read.empty());
    QVERIFY(look.seen.empty());
    QVERIFY(look.folders.empty());
}

void TestFolderLook::folderGoneKeepsWhatWasSeen()
{
    QTemporaryDir parent;
    QVERIFY(parent.isValid());
    const QString opened = parent.filePath(QStringLiteral("class3"));
    QVERIFY(QDir().mkpath(opened + QStringLiteral("/sub")));
    makeClass(opened, 6);
    saveRun(opened + QStringLiteral("/sub"), QStringLiteral("yui"),
            playRun({9, 0, 0, 9}, 2, [](int) { return false; }), QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    // Beside it, a second source that stays.
    QTemporaryDir other;
    QVERIFY(other.isValid());
    makeClass(other.path(), 2);
    const std::vector<std::filesystem::path> sources{opened.toStdString(), other.path().toStdString()};
    const FolderLook first = lookAt(sources, {}, {});
    QCOMPARE(first.seen.size(), std::size_t{9});
    QVERIFY(first.missing.empty());

    // The stick pulled: the folder's files are neither gone nor read again.
    const QString away = parent.filePath(QStringLiteral("away"));
    QVERIFY(QDir().rename(opened, away));
    const FolderLook gone = lookAt(sources, first.seen, {});
    QCOMPARE(gone.missing, std::vector<std::filesystem::path>{sources.front()});
    QVERIFY(gone.gone.empty());
    QVERIFY(gone.read.empty());
    QCOMPARE(gone.seen, first.seen);

    // Back, with one run more: only that one is read.
    saveRun(away, QStringLiteral("sora"), playRun({9, 0, 0, 8}, 3, [](int) { return false; }),
            QDateTime(QDate(2026, 12, 1), QTime(9, 30)));
    QVERIFY(QDir().rename(away, opened));
    const FolderLook back = lookAt(sources, gone.seen, {});
    QVERIFY(back.missing.empty());
    QVERIFY(back.gone.empty());
    QCOMPARE(back.read.size(), std::size_t{1});
    QCOMPARE(back.read.front().entry.shownName, std::string("sora"));
    QCOMPARE(back.seen.size(), std::size_t{10});
}

void TestFolderLook::folderTimesMoveWithItsFiles()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    makeClass(folder.path(), 3);
    const FolderLook look = lookAt({folder.path().toStdString()}, {}, {});
    QCOMPARE(look.folders, std::vector<std::filesystem::path>{folder.path().toStdString()});
    const FolderTimes before = folderTimes(look.folders);
    QCOMPARE(folderTimes(look.folders), before);
    // A run saved, as the drill saves (a new name moved into place).
    saveRun(folder.path(), QStringLiteral("sora"), playRun({9, 0, 0, 8}, 3, [](int) { return false; }),
            QDateTime(QDate(2026, 12, 1), QTime(9, 30)));
    QVERIFY(folderTimes(look.folders) != before);
    QVERIFY(QDir(folder.path()).removeRecursively());
    QVERIFY(folderTimes(look.folders).front().error != 0);
}

}  // namespace mokupita

QTEST_GUILESS_MAIN(mokupita::TestFolderLook)
#include "tst_folder_look.moc"
