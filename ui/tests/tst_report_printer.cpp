// SPDX-License-Identifier: GPL-3.0-or-later
// The report's layout on paper, printed to a PDF file and read back with
// poppler's tools: what a printer would have put on each page.
#include "desktop/Fonts.h"
#include "errors/AppError.h"
#include "tests/support/PrintedPdf.h"
#include "ui/ReportPrinter.h"

#include <QFile>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace mokupita;

namespace {

// A line shaped like the report's problem lines, numbered 1 to 500.
QString problemLikeLine(int number)
{
    return QStringLiteral("[○](%1)23 ÷  5 =  4 あまり [ 3]     (%1)23 ÷  5 = [        ] あまり [        ]")
        .arg(number, 2);
}

// The memo's face, as the results window hands it over.
QFont memoFont()
{
    return pixelFont(kGothic, 19);
}

// A PDF file in a folder of its own, printed on an A4 portrait page.
struct PdfPrint {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("report.pdf"));

    std::unique_ptr<QPrinter> printer() const { return pdfPrinterAt(path)(); }
};

// The printer's own measure of the report's lines: the height of one printed
// line and the room on a page, in device pixels and in points.
struct PrintMeasure {
    int lineHeight = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    double pointsPerPixel = 0;
};

PrintMeasure measureOf(QPrinter& printer)
{
    printer.setFullPage(false);
    printer.setPageMargins(printer.pageLayout().minimumMargins(), printer.pageLayout().units());
    QFont font = memoFont();
    font.setPointSize(14);
    const QFontMetrics metrics(font, &printer);
    return {metrics.lineSpacing(), printer.width(), printer.height(), 72.0 / printer.resolution()};
}

}  // namespace

class TestReportPrinter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void fullRunFillsSeveralPagesInOrder();
    void startsAtTopLeftOfPrintableArea();
    void wideLineContinuesOnNextLine_data();
    void wideLineContinuesOnNextLine();
    void emptyLinesKeepOneLineHeightEach_data();
    void emptyLinesKeepOneLineHeightEach();
    void emptyReportPrintsOneEmptyUntitledPage();
    void printsInFixedPitchFaceAt14Points();
    void printerThatCannotBeOpened();
};

void TestReportPrinter::initTestCase()
{
    installFontSubstitutions();
    const QString missing = missingPopplerTool();
    QVERIFY2(missing.isEmpty(), qPrintable(missing + QStringLiteral(" (poppler-utils) is not installed")));
}

void TestReportPrinter::fullRunFillsSeveralPagesInOrder()
{
    QStringList report;
    for (int number = 1; number <= 500; ++number)
        report << problemLikeLine(number);

    PdfPrint pdf;
    auto printer = pdf.printer();
    printLines(*printer, report, memoFont());

    // The rule, in the printer's own measure: a line has to end two line
    // heights above the bottom of the page.
    auto fresh = pdf.printer();
    const PrintMeasure measure = measureOf(*fresh);
    QFont font = memoFont();
    font.setPointSize(14);
    QVERIFY2(QFontMetrics(font, fresh.get()).horizontalAdvance(report.last()) <= measure.pageWidth,
             "a problem line is expected to fit the A4 width here");
    const int linesPerPage = (measure.pageHeight - 2 * measure.lineHeight) / measure.lineHeight;
    const int expectedPages = (500 + linesPerPage - 1) / linesPerPage;
    QVERIFY(expectedPages > 1);

    const PrintedPdf printed = readBack(pdf.path);
    QCOMPARE(printed.pages, expectedPages);
    QCOMPARE(printed.lines.size(), 500);
    for (int i = 0; i < 500; ++i) {
        const PrintedLine& line = printed.lines.at(i);
        QCOMPARE(line.text, wordsOf(report.at(i)));
        QCOMPARE(line.page, 1 + i / linesPerPage);
    }
}

void TestReportPrinter::startsAtTopLeftOfPrintableArea()
{
    PdfPrint pdf;
    auto printer = pdf.printer();
    // Margins left over from an earlier page set-up do not move the report.
    printer->setPageMargins(QMarginsF(25, 25, 25, 25), QPageLayout::Millimeter);
    printLines(*printer, {QStringLiteral("TOPLEFT")}, memoFont());

    const PrintedPdf printed = readBack(pdf.path);
    QCOMPARE(printed.lines.size(), 1);
    QVERIFY2(printed.lines[0].left < 1.0, qPrintable(QString::number(printed.lines[0].left)));
    QVERIFY2(printed.lines[0].top < 1.0, qPrintable(QString::number(printed.lines[0].top)));
}

void TestReportPrinter::wideLineContinuesOnNextLine_data()
{
    QTest::addColumn<QString>("wide");

    QTest::newRow("half-width digits") << QString(QStringLiteral("0123456789").repeated(12) + QStringLiteral("END"));
    QTest::newRow("full-width kana") << QString(QStringLiteral("あいうえお").repeated(9) + QStringLiteral("ん"));
}

void TestReportPrinter::wideLineContinuesOnNextLine()
{
    QFETCH(QString, wide);

    PdfPrint pdf;
    auto printer = pdf.printer();
    printLines(*printer, {QStringLiteral("before"), wide, QStringLiteral("after")}, memoFont());

    const PrintedPdf printed = readBack(pdf.path);
    QCOMPARE(printed.pages, 1);
    QCOMPARE(printed.lines.size(), 4);
    QCOMPARE(printed.lines[0].text, QStringLiteral("before"));
    QCOMPARE(printed.lines[1].text + printed.lines[2].text, wide);
    QVERIFY(printed.lines[2].text.endsWith(wide.right(1)));
    QCOMPARE(printed.lines[3].text, QStringLiteral("after"));

    // The first piece fills the line: one more character would not fit.
    const PrintedLine& first = printed.lines[1];
    const double charWidth = (first.right - first.left) / first.text.size();
    QVERIFY(first.right <= printed.pageWidth + 0.1);
    QVERIFY(first.right + charWidth > printed.pageWidth);
    QVERIFY(printed.lines[2].left < 1.0);

    // The continuation takes a line of its own, at the same pitch.
    const double pitch = printed.lines[1].bottom - printed.lines[0].bottom;
    QVERIFY(pitch > 0);
    QVERIFY(std::abs(printed.lines[2].bottom - printed.lines[1].bottom - pitch) < 0.1);
    QVERIFY(std::abs(printed.lines[3].bottom - printed.lines[2].bottom - pitch) < 0.1);
}

void TestReportPrinter::emptyLinesKeepOneLineHeightEach_data()
{
    QTest::addColumn<QStringList>("between");
    QTest::addColumn<int>("pitches");

    QTest::newRow("nothing between") << QStringList{} << 1;
    QTest::newRow("one empty line") << QStringList{QString()} << 2;
    QTest::newRow("three empty lines") << QStringList{QString(), QString(), QString()} << 4;
    QTest::newRow("a line of spaces") << QStringList{QStringLiteral("     ")} << 2;
}

void TestReportPrinter::emptyLinesKeepOneLineHeightEach()
{
    QFETCH(QStringList, between);
    QFETCH(int, pitches);

    PdfPrint pdf;
    auto printer = pdf.printer();
    printLines(*printer,
               QStringList{QStringLiteral("AAA"), QStringLiteral("BBB")} + between
                   + QStringList{QStringLiteral("CCC")},
               memoFont());

    const PrintedPdf printed = readBack(pdf.path);
    QCOMPARE(printed.lines.size(), 3);
    QCOMPARE(printed.lines[2].text, QStringLiteral("CCC"));
    const double pitch = printed.lines[1].bottom - printed.lines[0].bottom;
    const double gap = printed.lines[2].bottom - printed.lines[1].bottom;
    QVERIFY2(std::abs(gap - pitches * pitch) < 0.1,
             qPrintable(QStringLiteral("gap %1, pitch %2").arg(gap).arg(pitch)));
}

void TestReportPrinter::emptyReportPrintsOneEmptyUntitledPage()
{
    PdfPrint pdf;
    auto printer = pdf.printer();
    printer->setDocName(QStringLiteral("left over"));
    printLines(*printer, {}, memoFont());

    QCOMPARE(pageCount(pdf.path), 1);
    QCOMPARE(layoutText(pdf.path).trimmed(), QString());
    const QString info = tool(QStringLiteral("pdfinfo"), {pdf.path});
    QVERIFY2(!QRegularExpression(QStringLiteral("^Title:[ \\t]*\\S"), QRegularExpression::MultilineOption)
                  .match(info)
                  .hasMatch(),
             qPrintable(info));
}

void TestReportPrinter::printsInFixedPitchFaceAt14Points()
{
    PdfPrint pdf;
    auto printer = pdf.printer();
    printLines(*printer, {QStringLiteral("0123456789"), QStringLiteral("あいうえお")}, memoFont());

    const QString fonts = tool(QStringLiteral("pdffonts"), {pdf.path});
    const QStringList faces = fonts.split(u'\n').filter(QStringLiteral("IPA"));
    QVERIFY2(faces.size() == 1, qPrintable(fonts));
    // name (a subset tag in front, if any), type, encoding, then emb sub uni.
    const QRegularExpressionMatch face =
        QRegularExpression(
            QStringLiteral(
                "^(?:[A-Z]{6}\\+)?IPAGothic\\s.*\\s(yes|no)\\s+(?:yes|no)\\s+(?:yes|no)\\s+\\d+\\s+\\d+\\s*$"))
            .match(faces[0]);
    QVERIFY2(face.hasMatch() && face.captured(1) == u"yes", qPrintable(fonts));

    const PrintedPdf printed = readBack(pdf.path);
    QCOMPARE(printed.lines.size(), 2);
    // At 14 points a half-width digit is 7 points wide and a kana 14.
    QVERIFY2(std::abs(printed.lines[0].right - printed.lines[0].left - 70.0) < 0.5,
             qPrintable(QString::number(printed.lines[0].right - printed.lines[0].left)));
    QVERIFY2(std::abs(printed.lines[1].right - printed.lines[1].left - 70.0) < 0.5,
             qPrintable(QString::number(printed.lines[1].right - printed.lines[1].left)));
    // Lines follow at the face's line spacing at 14 points.
    const PrintMeasure measure = measureOf(*pdf.printer());
    const double pitch = printed.lines[1].bottom - printed.lines[0].bottom;
    QVERIFY2(std::abs(pitch - measure.lineHeight * measure.pointsPerPixel) < 0.1,
             qPrintable(QStringLiteral("pitch %1").arg(pitch)));
    QVERIFY(pitch >= 14.0 - 0.1 && pitch < 14.0 * 1.3);
}

void TestReportPrinter::printerThatCannotBeOpened()
{
    PdfPrint pdf;
    auto printer = pdf.printer();
    const QString unwritable = pdf.dir.filePath(QStringLiteral("no such folder/report.pdf"));
    printer->setOutputFileName(unwritable);
    try {
        printLines(*printer, {QStringLiteral("line")}, memoFont());
        QFAIL("printing went ahead");
    } catch (const AppError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("選択したプリンタは有効ではありません"));
    }
    QVERIFY(!QFile::exists(unwritable));
}

QTEST_MAIN(TestReportPrinter)
#include "tst_report_printer.moc"
