// SPDX-License-Identifier: GPL-3.0-or-later
// The results window's print button on the desktop's default printer: the
// sandbox's capture queue, whose kept jobs are read back.
#include "CapturedJobs.h"
#include "desktop/Look.h"
#include "results/ResultsReport.h"
#include "tests/support/KnownRun.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PrintedPdf.h"
#include "tests/support/ReportOf.h"
#include "tests/support/TestedResultsWindow.h"
#include "tests/support/TypeText.h"
#include "ui/ReportPrinter.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace mokupita;

class TestPrintResultsWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        prepareLook();
        const QString missing = missingPopplerTool();
        QVERIFY2(missing.isEmpty(), qPrintable(missing + QStringLiteral(" (poppler-utils) is not installed")));
        QVERIFY2(!qEnvironmentVariable("CUPS_SERVER").isEmpty(), "run through ctest: CUPS_SERVER names the sandbox");
        QVERIFY2(QDir(captureDir()).exists(), qPrintable(captureDir()));
    }

    void whatStandsInTheMemoPrints()
    {
        const QStringList report = reportOf(playTwoAnswers(), "たろう");
        TestedResultsWindow form;
        form.setReport(report);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QStringList before = capturedJobs();

        // Printed once as filled in, and again after the pupil has written
        // under it, without closing the window in between.
        ModalWatcher errorBox;
        errorBox.closeMessageBoxes = true;
        QTest::mouseClick(form.printButton, Qt::LeftButton);
        form.reportEdit->setFocus();
        QTest::keyClick(form.reportEdit, Qt::Key_End, Qt::ControlModifier);
        typeText(form.reportEdit, QStringLiteral("よく できました"));
        QTest::mouseClick(form.printButton, Qt::LeftButton);
        QCOMPARE(errorBox.messageTexts(), QStringList());
        QVERIFY(form.isVisible());

        QTRY_COMPARE_WITH_TIMEOUT(jobsSince(before).size(), 2, 30000);
        const PrintedPdf first = readBack(jobsSince(before).at(0));
        QCOMPARE(first.pages, 1);
        QCOMPARE(wordsOf(first), wordsOf(report));

        const PrintedPdf second = readBack(jobsSince(before).at(1));
        QCOMPARE(second.pages, 1);
        QCOMPARE(wordsOf(second), wordsOf(report) << QStringLiteral("よく できました"));
    }

    void longRunFillsSeveralPages()
    {
        Drill drill(stoppedClock({8, 15, 0, 0}));
        drill.reseed();
        for (int k = 1; k <= 90; ++k) {
            const Problem p = drill.drawNext().value();
            const int remainder = k % 3 == 0 ? p.remainder + 1 : p.remainder;
            if (drill.checkAnswer(std::to_string(p.quotient), std::to_string(remainder)).kind
                == CheckOutcome::Kind::Right)
                drill.countRightAnswer();
        }
        drill.drawNext();
        const QStringList report = reportOf(drill, "はなこ");
        QCOMPARE(report.size(), 94);
        TestedResultsWindow form;
        form.setReport(report);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QStringList before = capturedJobs();

        ModalWatcher errorBox;

        errorBox.closeMessageBoxes = true;
        QTest::mouseClick(form.printButton, Qt::LeftButton);
        QCOMPARE(errorBox.messageTexts(), QStringList());

        // The queue's own paper decides the pages: a line has to end two
        // line heights above its bottom, and an empty line takes one.
        const std::unique_ptr<QPrinter> printer = DefaultPrinter().open();
        // The whole printable area, with no margin of its own.
        printer->setFullPage(false);
        printer->setPageMargins(printer->pageLayout().minimumMargins(), printer->pageLayout().units());
        QFont font = form.reportEdit->font();
        font.setPointSize(14);
        const QFontMetrics metrics(font, printer.get());
        for (const QString& line : report)
            QVERIFY2(metrics.horizontalAdvance(line) <= printer->width(),
                     "every line is expected to fit the queue's paper");
        const int linesPerPage = (printer->height() - 2 * metrics.lineSpacing()) / metrics.lineSpacing();
        const int expectedPages = (int(report.size()) + linesPerPage - 1) / linesPerPage;
        QVERIFY(expectedPages > 1);

        QTRY_COMPARE_WITH_TIMEOUT(jobsSince(before).size(), 1, 30000);
        const PrintedPdf printed = readBack(jobsSince(before).first());
        QCOMPARE(printed.pages, expectedPages);
        QCOMPARE(wordsOf(printed), wordsOf(report));
        // The first page's two empty lines leave nothing to read back.
        const int printedOnFirstPage = linesPerPage - 2;
        QCOMPARE(printed.lines.at(printedOnFirstPage - 1).page, 1);
        QCOMPARE(printed.lines.at(printedOnFirstPage).page, 2);
    }
};

QTEST_MAIN(TestPrintResultsWindow)
#include "tst_print_results_window.moc"
