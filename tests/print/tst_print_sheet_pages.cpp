// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's sheets as pages, printed on the desktop's default printer (the
// sandbox's capture queue) and read back page by page: A4, every page
// numbered 「N / M」 of the whole, and every page a table runs onto headed by
// the table's header row.
#include "CapturedJobs.h"
#include "teacher/ChartModule.h"
#include "teacher/ClassRecords.h"
#include "teacher/ClassWindow.h"
#include "teacher/HardProblemsModel.h"
#include "teacher/PrintPreview.h"
#include "teacher/PupilWindow.h"
#include "tests/support/ClassFolderMaker.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PrintedPdf.h"

#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace mokupita {

namespace {

// The lines of page `page` as pdftotext lays them out, spaces left out
// (pdftotext splits Japanese words), blank lines dropped.
QStringList pageLines(const QString& pdf, int page)
{
    const QString number = QString::number(page);
    QStringList lines;
    for (const QString& line :
         tool(QStringLiteral("pdftotext"),
              {QStringLiteral("-f"), number, QStringLiteral("-l"), number, QStringLiteral("-layout"),
               QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
             .split(u'\n'))
        if (const QString words = line.simplified().remove(u' ').remove(u'\f'); !words.isEmpty())
            lines << words;
    return lines;
}

// The job the default printer kept of what `print` printed on it.
QString printedOnDefault(const std::function<void(QPrinter&)>& print)
{
    const QStringList before = capturedJobs();
    // The desktop's default printer, as the preview prints on.
    QPrinter printer(QPrinter::HighResolution);
    if (printer.printerName() != QStringLiteral("capture"))
        return {};
    print(printer);
    if (!QTest::qWaitFor([&before] { return jobsSince(before).size() == 1; }, 60000))
        return {};
    return jobsSince(before).constFirst();
}

// What a table's pages must show: the header row above the first of the
// table's rows on every page that has any, every row once, in order.
struct TableOnPages {
    QString header;  // how the header row's line begins
    QRegularExpression row;
    QStringList rowsSeen;
    int pagesWithRows = 0;
};

}  // namespace

class TestPrintSheetPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void classSheetPages_data();
    void classSheetPages();
    void pupilSheetPages();
    void pupilWindowPreviewsItsSheet_data();
    void pupilWindowPreviewsItsSheet();

private:
    // The pages of `pdf`: A4, each numbered of the whole, and each table's
    // header over its rows on every page; the number of pages.
    int checkPages(const QString& pdf, QList<TableOnPages>& tables);
};

void TestPrintSheetPages::initTestCase()
{
    if (const QString missing = missingPopplerTool(); !missing.isEmpty())
        QSKIP(qPrintable(missing + QStringLiteral(" is not installed")));
    QVERIFY2(!captureDir().isEmpty(), "MOKUPITA_CAPTURE_DIR is not set: run it through CTest");
    QCOMPARE(QPrinterInfo::defaultPrinterName(), QStringLiteral("capture"));
}

int TestPrintSheetPages::checkPages(const QString& pdf, QList<TableOnPages>& tables)
{
    const QString info = tool(QStringLiteral("pdfinfo"), {pdf});
    // A4, 210 × 297 mm, in points.
    const QRegularExpression a4(QStringLiteral("^Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)$"),
                                QRegularExpression::MultilineOption);
    if (!a4.match(info).hasMatch()) {
        qWarning().noquote() << info;
        return -1;
    }
    const int pages = pageCount(pdf);
    for (int page = 1; page <= pages; ++page) {
        const QStringList lines = pageLines(pdf, page);
        const QString where = QStringLiteral("page %1 of %2:\n").arg(page).arg(pages) + lines.join(u'\n');
        // Its number of the whole, last on the page.
        if (lines.isEmpty() || lines.constLast() != QStringLiteral("%1/%2").arg(page).arg(pages)) {
            qWarning().noquote() << "no page number at the foot of" << where;
            return -1;
        }
        // No heading left alone at a page's foot, away from what it heads.
        const QStringList headings{QStringLiteral("わる数ごとの正答率"), QStringLiteral("間違いの多い問題"),
                                   QStringLiteral("回ごとの記録"),       QStringLiteral("授業ごとの正答率"),
                                   QStringLiteral("間違いの多いわる数"), QStringLiteral("間違えた問題と正しい答え")};
        if (lines.size() >= 2 && headings.contains(lines.at(lines.size() - 2))) {
            qWarning().noquote() << "a heading alone at the foot of" << where;
            return -1;
        }
        for (TableOnPages& table : tables) {
            const auto isRow = [&table](const QString& line) { return table.row.match(line).hasMatch(); };
            const qsizetype firstRow = std::find_if(lines.begin(), lines.end(), isRow) - lines.begin();
            if (firstRow == lines.size())
                continue;
            ++table.pagesWithRows;
            const auto isHeader = [&table](const QString& line) { return line.startsWith(table.header); };
            const qsizetype header = std::find_if(lines.begin(), lines.end(), isHeader) - lines.begin();
            if (header > firstRow) {
                qWarning().noquote() << "no header row" << table.header << "above the rows of" << where;
                return -1;
            }
            for (const QString& line : lines)
                if (const QRegularExpressionMatch match = table.row.match(line); match.hasMatch())
                    table.rowsSeen << match.captured(1);
        }
    }
    return pages;
}

void TestPrintSheetPages::classSheetPages_data()
{
    QTest::addColumn<int>("pupils");
    QTest::addColumn<int>("leastPages");
    QTest::addColumn<int>("leastTablePages");
    // A class, and a year's folder of a whole school year's pupils.
    QTest::newRow("class of 40") << 40 << 2 << 2;
    QTest::newRow("200 pupils") << 200 << 6 << 5;
}

void TestPrintSheetPages::classSheetPages()
{
    QFETCH(int, pupils);
    QFETCH(int, leastPages);
    QFETCH(int, leastTablePages);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath(QStringLiteral("3年2組"));
    for (int pupil = 1; pupil <= pupils; ++pupil) {
        // Two kana each (a number at a name's end would be a copy's).
        const QString name = QString(QStringLiteral("あいうえおかきくけこさしすせそたちつてと").at((pupil - 1) / 10))
                             + QStringLiteral("なにぬねのはひふへほ").at((pupil - 1) % 10);
        saveRun(folder, name,
                playRun({9, 0, pupil / 60, pupil % 60}, 3 + pupil % 17,
                        [pupil](int k) { return (k + pupil) % 4 == 0; }),
                QDateTime(QDate(2026, 12, 1), QTime(9, 0).addSecs(pupil * 7)));
    }
    ChartModule charts(QStringLiteral(MOKUPITA_BUILT_CHART_MODULE));
    ClassWindow window(charts);
    QSignalSpy shown(&window, &ClassWindow::shown);
    window.openPaths({folder});
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() > 0, 20000);
    QCOMPARE(window.sortedPupils()->rowCount(), pupils);
    QStringList names;
    for (int row = 0; row < pupils; ++row)
        names << window.sortedPupils()->index(row, 0).data().toString();

    const QString pdf = printedOnDefault([&window](QPrinter& printer) { window.printSheet(printer); });
    QVERIFY(!pdf.isEmpty());
    // The heading: the class by its folder's name, the period, the pupils.
    const QStringList first = pageLines(pdf, 1);
    QVERIFY2(first.contains(QStringLiteral("クラス：3年2組")), qPrintable(first.join(u'\n')));
    QVERIFY(first.contains(QStringLiteral("授業日：すべての日")));
    QVERIFY(first.contains(QStringLiteral("児童%1人").arg(pupils)));

    QList<TableOnPages> tables{
        {QStringLiteral("名前回数問題数正解数正答率最後の保存前回との差"),
         QRegularExpression(QStringLiteral("^([ぁ-ゖ]{2})1\\d+\\d+\\d+\\.\\d2026/12/01")),
         {},
         0},
        // Its header's words may wrap in their narrow columns.
        {QStringLiteral("問題間違えた割合"), QRegularExpression(QStringLiteral("^(\\d+÷\\d)\\d")), {}, 0}};
    const int pages = checkPages(pdf, tables);
    QVERIFY2(pages >= leastPages, qPrintable(QString::number(pages)));
    // Every pupil once, in the order of the window's table.
    QCOMPARE(tables[0].rowsSeen, names);
    QVERIFY2(tables[0].pagesWithRows >= leastTablePages, qPrintable(QString::number(tables[0].pagesWithRows)));
    QCOMPARE(tables[1].rowsSeen.size(), window.records()->hardProblems()->rowCount());
    QVERIFY(!tables[1].rowsSeen.isEmpty());
}

void TestPrintSheetPages::pupilSheetPages()
{
    // One pupil over a term: forty runs, a few wrong answers in each.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    int wrong = 0;
    for (int run = 1; run <= 40; ++run) {
        const int count = 10 + run % 7;
        for (int k = 1; k <= count; ++k)
            wrong += (k * run) % 5 == 0 ? 1 : 0;
        saveRun(folder.path(), QStringLiteral("あおい/%1").arg(run),
                playRun({10, 0, 0, run}, count, [run](int k) { return (k * run) % 5 == 0; }),
                QDateTime(QDate(2026, 9, 1).addDays(run), QTime(9, 30)));
    }
    ChartModule charts(QStringLiteral(MOKUPITA_BUILT_CHART_MODULE));
    ClassWindow window(charts);
    QSignalSpy shown(&window, &ClassWindow::shown);
    window.openPaths({folder.path()});
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() > 0, 20000);
    QCOMPARE(window.sortedPupils()->rowCount(), 1);
    PupilWindow pupil(window.records()->history(0), charts);

    const QString pdf = printedOnDefault([&pupil](QPrinter& printer) { pupil.printSheet(printer); });
    QVERIFY(!pdf.isEmpty());
    const QStringList first = pageLines(pdf, 1);
    QVERIFY2(first.contains(QStringLiteral("あおいの成績")), qPrintable(first.join(u'\n')));
    QVERIFY(first.contains(QStringLiteral("保存した回数：40回")));
    QList<TableOnPages> tables{{QStringLiteral("名前保存日時問題数正解数正答率"),
                                QRegularExpression(QStringLiteral("^あおい/(\\d+)2026/")),
                                {},
                                0},
                               {QStringLiteral("保存日時番号問題答え正しい答え"),
                                QRegularExpression(QStringLiteral("^(2026/\\d\\d/\\d\\d\\d\\d:\\d\\d\\d+)\\d+÷\\d")),
                                {},
                                0}};
    const int pages = checkPages(pdf, tables);
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    QCOMPARE(tables[0].rowsSeen.size(), 40);
    QVERIFY(tables[0].pagesWithRows >= 2);
    // Every wrong answer, with its right one.
    QCOMPARE(tables[1].rowsSeen.size(), wrong);
    QVERIFY(tables[1].pagesWithRows >= 2);
}

void TestPrintSheetPages::pupilWindowPreviewsItsSheet_data()
{
    QTest::addColumn<Qt::Key>("key");  // none: the button clicked
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Ctrl+P") << Qt::Key_P << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Alt+P") << Qt::Key_P << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("the button") << Qt::Key_unknown << Qt::KeyboardModifiers();
}

void TestPrintSheetPages::pupilWindowPreviewsItsSheet()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    saveRun(folder.path(), QStringLiteral("あおい"), playRun({10, 0, 0, 1}, 12, [](int k) { return k % 3 == 0; }),
            QDateTime(QDate(2026, 12, 1), QTime(9, 30)));
    ChartModule charts(QStringLiteral(MOKUPITA_BUILT_CHART_MODULE));
    ClassWindow window(charts);
    QSignalSpy shown(&window, &ClassWindow::shown);
    window.openPaths({folder.path()});
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() > 0, 20000);
    PupilWindow pupil(window.records()->history(0), charts);
    pupil.show();
    QVERIFY(QTest::qWaitForWindowActive(&pupil));

    QString title;
    QString printerName;
    int pages = 0;
    ModalAnswer<PrintPreview> helper(
        [&](PrintPreview* preview) {
            title = preview->windowTitle();
            printerName = preview->printer()->printerName();
            pages = preview->pages()->pageCount();
            preview->reject();
        },
        30000);
    if (key == Qt::Key_unknown)
        QTest::mouseClick(pupil.findChild<QPushButton*>(QStringLiteral("printButton")), Qt::LeftButton);
    else
        QTest::keyClick(keyTarget(&pupil), key, modifiers);
    // An access key clicks its button a moment later, as a click is shown.
    QTRY_VERIFY_WITH_TIMEOUT(helper.answered(), 30000);
    // The pupil's own sheet, before the desktop's default printer prints it.
    QCOMPARE(title, QStringLiteral("あおい の成績"));
    QCOMPARE(printerName, QStringLiteral("capture"));
    QVERIFY(pages >= 1);
    QVERIFY(pupil.isVisible());
}

}  // namespace mokupita

QTEST_MAIN(mokupita::TestPrintSheetPages)
#include "tst_print_sheet_pages.moc"
