// SPDX-License-Identifier: GPL-3.0-or-later
// A report printed on the desktop's default printer: the sandbox's capture
// queue, whose kept job is read back page by page.
#include "CapturedJobs.h"
#include "desktop/Fonts.h"
#include "errors/AppError.h"
#include "tests/support/KnownRun.h"
#include "tests/support/PrintedPdf.h"
#include "ui/ReportPrinter.h"

#include <QFontMetrics>
#include <QPrinter>
#include <QTest>

#include <cmath>

using namespace mokupita;

namespace {

const QString kCaptureQueue = QStringLiteral("capture");

QFont memoFont()
{
    return pixelFont(kGothic, 19);
}

QString problemLine(int number)
{
    return QStringLiteral("[○](%1)23 ÷  5 =  4 あまり [ 3]     (%1)23 ÷  5 = [        ] あまり [        ]")
        .arg(number, 2);
}

}  // namespace

class TestPrintDefaultPrinter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void reportReachesDefaultPrinter();
    void longReportBreaksIntoPagesOfThePrinter();
    void rememberedPrinterGone();
};

void TestPrintDefaultPrinter::initTestCase()
{
    installFontSubstitutions();
    const QString missing = missingPopplerTool();
    QVERIFY2(missing.isEmpty(), qPrintable(missing + QStringLiteral(" (poppler-utils) is not installed")));
    QVERIFY2(!qEnvironmentVariable("CUPS_SERVER").isEmpty(), "run through ctest: CUPS_SERVER names the sandbox");
    QVERIFY2(QDir(captureDir()).exists(), qPrintable(captureDir()));
}

void TestPrintDefaultPrinter::reportReachesDefaultPrinter()
{
    const QStringList report = twoAnswersReport(QStringLiteral("たろう"));
    const QStringList before = capturedJobs();

    auto printer = DefaultPrinter().open();
    QCOMPARE(printer->printerName(), kCaptureQueue);
    printLines(*printer, report, memoFont());

    QTRY_COMPARE_WITH_TIMEOUT(jobsSince(before).size(), 1, 30000);
    const QString job = jobsSince(before).first();
    QVERIFY2(job.endsWith(QStringLiteral(".pdf")), qPrintable(job));
    const PrintedPdf printed = readBack(job);
    QCOMPARE(printed.pages, 1);
    QCOMPARE(wordsOf(printed), wordsOf(report));
    // From the top-left of the printable area; the title's four spaces are
    // kept in front of it.
    QVERIFY(printed.lines.first().top < 1.0);
    QVERIFY(std::abs(printed.lines.first().left - 4 * 7.0) < 0.5);
    QVERIFY(printed.lines.at(2).left < 1.0);
}

void TestPrintDefaultPrinter::longReportBreaksIntoPagesOfThePrinter()
{
    QStringList report;
    for (int number = 1; number <= 70; ++number)
        report << problemLine(number);
    const QStringList before = capturedJobs();

    auto printer = DefaultPrinter().open();
    printLines(*printer, report, memoFont());

    // The queue's own paper decides the pages: a line has to end two line
    // heights above its bottom.
    QFont font = memoFont();
    font.setPointSize(14);
    const QFontMetrics metrics(font, printer.get());
    QVERIFY2(metrics.horizontalAdvance(report.last()) <= printer->width(),
             "a problem line is expected to fit the queue's paper");
    const int linesPerPage = (printer->height() - 2 * metrics.lineSpacing()) / metrics.lineSpacing();
    const int expectedPages = (70 + linesPerPage - 1) / linesPerPage;
    QVERIFY(expectedPages > 1);

    QTRY_COMPARE_WITH_TIMEOUT(jobsSince(before).size(), 1, 30000);
    const PrintedPdf printed = readBack(jobsSince(before).first());
    QCOMPARE(printed.pages, expectedPages);
    QCOMPARE(wordsOf(printed), wordsOf(report));
    QCOMPARE(printed.lines.at(linesPerPage).page, 2);
    QCOMPARE(printed.lines.at(linesPerPage - 1).page, 1);
}

void TestPrintDefaultPrinter::rememberedPrinterGone()
{
    // The desktop's default at the first print has been removed since.
    DefaultPrinter printer([] { return QStringLiteral("removed-since"); });
    try {
        printer.open();
        QFAIL("a printer that is gone was opened");
    } catch (const AppError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("選択したプリンタは有効ではありません"));
    }
}

QTEST_MAIN(TestPrintDefaultPrinter)
#include "tst_print_default_printer.moc"
