// SPDX-License-Identifier: GPL-3.0-or-later
// Printing when the desktop has no default printer: the sandbox's capture
// queue exists but is nobody's default.
#include "CapturedJobs.h"
#include "desktop/Fonts.h"
#include "errors/AppError.h"
#include "tests/support/PrintedPdf.h"
#include "ui/ReportPrinter.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTest>

using namespace mokupita;

namespace {
const QString kCaptureQueue = QStringLiteral("capture");
}  // namespace

class TestPrintNoDefaultPrinter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void noDefaultPrinterStopsBeforePrinting();
    void firstDefaultStaysWhenDesktopLosesIt();
};

void TestPrintNoDefaultPrinter::initTestCase()
{
    installFontSubstitutions();
    const QString missing = missingPopplerTool();
    QVERIFY2(missing.isEmpty(), qPrintable(missing + QStringLiteral(" (poppler-utils) is not installed")));
    QVERIFY2(!qEnvironmentVariable("CUPS_SERVER").isEmpty(), "run through ctest: CUPS_SERVER names the sandbox");
    // The queue is there: what is missing is only the default.
    QVERIFY(!QPrinterInfo::printerInfo(kCaptureQueue).isNull());
    QCOMPARE(desktopDefaultPrinterName(), QString());
}

void TestPrintNoDefaultPrinter::noDefaultPrinterStopsBeforePrinting()
{
    const QStringList before = capturedJobs();
    // The second print looks for a default again and still finds none.
    DefaultPrinter defaultPrinter;
    for (int print = 1; print <= 2; ++print) {
        try {
            auto printer = defaultPrinter.open();
            printLines(*printer, {QStringLiteral("never printed")}, pixelFont(kGothic, 19));
            QFAIL("printed without a default printer");
        } catch (const AppError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("デフォルト プリンタが存在しません"));
        }
    }
    QCOMPARE(capturedJobs(), before);
}

void TestPrintNoDefaultPrinter::firstDefaultStaysWhenDesktopLosesIt()
{
    // At the first print the desktop's default was the capture queue; by the
    // second it has none.
    int lookups = 0;
    DefaultPrinter defaultPrinter(
        [&lookups] { return lookups++ == 0 ? kCaptureQueue : desktopDefaultPrinterName(); });
    QCOMPARE(defaultPrinter.open()->printerName(), kCaptureQueue);

    const QStringList before = capturedJobs();
    auto printer = defaultPrinter.open();
    QCOMPARE(printer->printerName(), kCaptureQueue);
    printLines(*printer, {QStringLiteral("second print")}, pixelFont(kGothic, 19));

    QTRY_COMPARE_WITH_TIMEOUT(jobsSince(before).size(), 1, 30000);
    const PrintedPdf printed = readBack(jobsSince(before).first());
    QCOMPARE(printed.pages, 1);
    QCOMPARE(printed.lines.size(), 1);
    QCOMPARE(printed.lines.first().text, QStringLiteral("second print"));
}

QTEST_MAIN(TestPrintNoDefaultPrinter)
#include "tst_print_no_default_printer.moc"
