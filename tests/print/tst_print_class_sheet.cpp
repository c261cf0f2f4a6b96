// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's class sheet printed on a real CUPS queue, the sandbox's
// capture queue, as the print dialog hands it the printer; the kept job is
// read back.
#include "CapturedJobs.h"
#include "teacher/ChartModule.h"
#include "teacher/ClassWindow.h"
#include "tests/support/ClassFolderMaker.h"
#include "tests/support/PrintedPdf.h"

#include <QPrinter>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>

namespace mokupita {

class TestPrintClassSheet : public QObject {
    Q_OBJECT

private slots:
    void classSheetReachesQueue();
};

void TestPrintClassSheet::classSheetReachesQueue()
{
    if (const QString missing = missingPopplerTool(); !missing.isEmpty())
        QSKIP(qPrintable(missing + QStringLiteral(" is not installed")));
    QVERIFY2(!captureDir().isEmpty(), "MOKUPITA_CAPTURE_DIR is not set: run it through CTest");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    saveRun(folder.path(), QStringLiteral("aoi"), playRun({9, 0, 0, 1}, 4, [](int k) { return k == 2; }),
            QDateTime(QDate(2026, 12, 1), QTime(9, 10)));
    saveRun(folder.path(), QStringLiteral("ren"), playRun({9, 0, 0, 2}, 2, [](int) { return false; }),
            QDateTime(QDate(2026, 12, 1), QTime(9, 20)));
    // The chart from its module, as the program has it.
    ChartModule charts(QStringLiteral(MOKUPITA_BUILT_CHART_MODULE));
    ClassWindow window(charts);
    QSignalSpy shown(&window, &ClassWindow::shown);
    window.openPaths({folder.path()});
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() > 0, 20000);
    QCOMPARE(window.sortedRuns()->rowCount(), 2);

    const QStringList before = capturedJobs();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QStringLiteral("capture"));
    QVERIFY(printer.isValid());
    window.printSheet(printer);
    QTRY_COMPARE_WITH_TIMEOUT(jobsSince(before).size(), 1, 60000);

    QStringList lines;
    for (const QString& line : layoutText(jobsSince(before).constFirst()).split(u'\n'))
        lines << line.simplified().remove(u' ');
    QVERIFY2(lines.contains(QStringLiteral("クラスの成績")), qPrintable(lines.join(u'\n')));
    // One row per pupil.
    QVERIFY(lines.contains(QStringLiteral("名前回数問題数正解数正答率最後の保存前回との差")));
    QVERIFY(lines.contains(QStringLiteral("aoi14375.02026/12/0109:10")));
    QVERIFY(lines.contains(QStringLiteral("ren122100.02026/12/0109:20")));
}

}  // namespace mokupita

QTEST_MAIN(mokupita::TestPrintClassSheet)
#include "tst_print_class_sheet.moc"
