// SPDX-License-Identifier: GPL-3.0-or-later
// One look at a class folder: every file new to it read, each outcome beside
// its own file and in the listing's order, however many readers share the
// files out; the progress told as it goes; a look stopped by its progress
// handing back nothing.
#include "teacher/FolderLook.h"
#include "tests/support/ClassFolderMaker.h"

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

}  // namespace mokupita

QTEST_GUILESS_MAIN(mokupita::TestFolderLook)
#include "tst_folder_look.moc"
