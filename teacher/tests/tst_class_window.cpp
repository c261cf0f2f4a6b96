// SPDX-License-Identifier: GPL-3.0-or-later
// The class window over a class folder of runs saved by the drill's own
// writer: what its table, chart and lists show, what it prints and saves,
// and that it only reads.
#include "results/Cp932.h"
#include "teacher/ChartModule.h"
#include "teacher/ClassWindow.h"
#include "teacher/DivisorShares.h"
#include "teacher/PupilRunDialog.h"
#include "teacher/chart/ClassChart.h"
#include "tests/support/ClassFolderMaker.h"
#include "tests/support/PrintedPdf.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QDirIterator>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

namespace mokupita {

namespace {

// Generous: a look comes within two seconds; a loaded machine may take more.
constexpr int kLookTimeout = 20000;

// The chart's code linked in, in place of the program's module.
DivisorChart* chartHere(QWidget* parent)
{
    return new ClassChart(parent);
}

struct ClassRun {
    QString name;
    Drill drill;
    QDateTime saved;
};

QDateTime nineOClock(int minutes)
{
    return QDateTime(QDate(2026, 12, 1), QTime(9, minutes));
}

// Four pupils, one in a folder of its own class; their counts and rates
// sort differently as numbers and as text.
std::vector<ClassRun> fourPupils()
{
    std::vector<ClassRun> runs;
    runs.push_back(
        {QStringLiteral("aoi"), playRun({9, 0, 0, 1}, 12, [](int k) { return k == 3 || k == 7; }), nineOClock(10)});
    runs.push_back({QStringLiteral("daichi"), playRun({9, 0, 0, 2}, 3, [](int k) { return k == 1; }), nineOClock(5)});
    runs.push_back({QStringLiteral("ren"), playRun({9, 0, 0, 3}, 20, [](int) { return false; }), nineOClock(20)});
    runs.push_back({QStringLiteral("kumi2/yui"), playRun({9, 0, 0, 4}, 5, [](int) { return true; }), nineOClock(0)});
    return runs;
}

// What a folder holds: every file's name, size and time.
using FolderState = std::map<QString, std::pair<qint64, QDateTime>>;
FolderState folderState(const QString& folder)
{
    FolderState state;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        state[it.filePath()] = {it.fileInfo().size(), it.fileInfo().lastModified()};
    }
    return state;
}

QStringList rowTexts(const QAbstractItemModel& model, int row)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.index(row, column).data().toString();
    return texts;
}

QStringList columnTexts(const QAbstractItemModel& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data().toString();
    return texts;
}

// The sheet's lines as pdftotext lays the pages out, spaces left out:
// pdftotext splits Japanese words, and a line's Japanese face and the Latin
// one it falls back on stand on baselines a little apart, which its layout
// puts back on one line.
QStringList sheetLines(const QString& pdf)
{
    QStringList lines;
    // A page begins with a form feed.
    for (const QString& line : layoutText(pdf).split(u'\n'))
        lines << line.simplified().remove(u' ');
    return lines;
}

QString withoutSpaces(QString text)
{
    return text.remove(u' ').remove(QChar(0x3000));
}

PupilRunDialog* openPupilDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<PupilRunDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

}  // namespace

class TestClassWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowsShowEveryRun();
    void sortsByEveryColumn_data();
    void sortsByEveryColumn();
    void sortsByKeyboard();
    void namesSortWithoutCase();
    void enterOpensPupilsProblems();
    void negativeQuotientShownAsTyped();
    void chartShowsShareRightPerDivisor();
    void emptyFolderThenFirstRun();
    void chartFromModule_data();
    void chartFromModule();
    void printedChartIsWhole();
    void mostMissedProblems();
    void filesNotReadWithReasons();
    void runSavedWhileOpenAppears_data();
    void runSavedWhileOpenAppears();
    void runSavedAgainWithinTheSecond_data();
    void runSavedAgainWithinTheSecond();
    void savedTableBytes_data();
    void savedTableBytes();
    void onlyReadsTheFolder();
    void printsClassSheet();
    void tabReachesEveryControl();
    void droppedFolderOpens();

private:
    void openClass();

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QTemporaryDir> m_elsewhere;
    std::vector<ClassRun> m_runs;
    std::unique_ptr<ClassWindow> m_window;
};

void TestClassWindow::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_elsewhere = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid() && m_elsewhere->isValid());
    m_runs = fourPupils();
    for (const ClassRun& run : m_runs)
        saveRun(m_folder->path(), run.name, run.drill, run.saved);
    // Not a run, empty, and not a .csv file at all.
    QFile binary(m_folder->filePath(QStringLiteral("broken.csv")));
    QVERIFY(binary.open(QIODevice::WriteOnly));
    binary.write(QByteArray("\x00\x01\x02\xff\xfe binary", 13));
    binary.close();
    QFile empty(m_folder->filePath(QStringLiteral("empty.csv")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile notes(m_folder->filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not read");
    notes.close();
    m_window = std::make_unique<ClassWindow>(chartHere);
}

void TestClassWindow::cleanup()
{
    m_window.reset();
    QLocale::setDefault(QLocale::system());
}

void TestClassWindow::openClass()
{
    QSignalSpy shown(m_window.get(), &ClassWindow::shown);
    m_window->openPaths({m_folder->path()});
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() > 0, kLookTimeout);
    // Sorted by pupil.
    m_window->table()->sortByColumn(0, Qt::AscendingOrder);
}

void TestClassWindow::rowsShowEveryRun()
{
    openClass();
    const QAbstractItemModel& table = *m_window->sortedRuns();
    QCOMPARE(table.rowCount(), 4);
    QCOMPARE(rowTexts(table, 0), (QStringList{"aoi", "2026/12/01 09:10", "12", "10", "83.3"}));
    QCOMPARE(rowTexts(table, 1), (QStringList{"daichi", "2026/12/01 09:05", "3", "2", "66.7"}));
    QCOMPARE(rowTexts(table, 2), (QStringList{"kumi2/yui", "2026/12/01 09:00", "5", "0", "0.0"}));
    QCOMPARE(rowTexts(table, 3), (QStringList{"ren", "2026/12/01 09:20", "20", "20", "100.0"}));
    QCOMPARE(table.headerData(4, Qt::Horizontal).toString(), QStringLiteral("正答率"));
}

void TestClassWindow::sortsByEveryColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    QTest::newRow("pupil") << 0 << QStringList{"aoi", "daichi", "kumi2/yui", "ren"};
    QTest::newRow("saved") << 1 << QStringList{"kumi2/yui", "daichi", "aoi", "ren"};
    // As numbers, not as text: 3 before 12, 2 before 10, 66.7 before 100.0.
    QTest::newRow("answered") << 2 << QStringList{"daichi", "kumi2/yui", "aoi", "ren"};
    QTest::newRow("right") << 3 << QStringList{"kumi2/yui", "daichi", "aoi", "ren"};
    QTest::newRow("rate") << 4 << QStringList{"kumi2/yui", "daichi", "aoi", "ren"};
}

void TestClassWindow::sortsByEveryColumn()
{
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    openClass();
    // As a click on the column's header sorts it.
    m_window->table()->sortByColumn(column, Qt::AscendingOrder);
    QCOMPARE(columnTexts(*m_window->sortedRuns(), 0), ascending);
    m_window->table()->sortByColumn(column, Qt::DescendingOrder);
    std::reverse(ascending.begin(), ascending.end());
    QCOMPARE(columnTexts(*m_window->sortedRuns(), 0), ascending);
}

void TestClassWindow::sortsByKeyboard()
{
    openClass();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto* chooser = m_window->findChild<QComboBox*>(QStringLiteral("sortChooser"));
    QVERIFY(chooser);
    QCOMPARE(chooser->currentText(), QStringLiteral("名前（昇順）"));
    chooser->setFocus();
    // The last choice: the rate, highest first.
    QTest::keyClick(chooser, Qt::Key_End);
    QCOMPARE(chooser->currentText(), QStringLiteral("正答率（降順）"));
    QCOMPARE(columnTexts(*m_window->sortedRuns(), 0), (QStringList{"ren", "aoi", "daichi", "kumi2/yui"}));
    QTest::keyClick(chooser, Qt::Key_Up);
    QCOMPARE(columnTexts(*m_window->sortedRuns(), 0), (QStringList{"kumi2/yui", "daichi", "aoi", "ren"}));
    // A click on a header shows in the chooser.
    m_window->table()->sortByColumn(2, Qt::DescendingOrder);
    QCOMPARE(chooser->currentText(), QStringLiteral("問題数（降順）"));
}

void TestClassWindow::namesSortWithoutCase()
{
    for (const QString& name : {QStringLiteral("Ren"), QStringLiteral("aoi"), QStringLiteral("Daichi")})
        saveRun(m_elsewhere->path(), name, playRun({9, 0, 0, 1}, 2, [](int) { return false; }), nineOClock(0));
    QSignalSpy shown(m_window.get(), &ClassWindow::shown);
    m_window->openPaths({m_elsewhere->path()});
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() > 0, kLookTimeout);
    m_window->table()->sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(columnTexts(*m_window->sortedRuns(), 0), (QStringList{"aoi", "Daichi", "Ren"}));
}

void TestClassWindow::enterOpensPupilsProblems()
{
    openClass();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTableView* table = m_window->table();
    table->setFocus();
    table->setCurrentIndex(m_window->sortedRuns()->index(0, 0));
    // The arrow moves to daichi's row, Enter opens it.
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentIndex().row(), 1);
    QTest::keyClick(table, Qt::Key_Return);
    QTRY_VERIFY(openPupilDialog() != nullptr);
    PupilRunDialog* dialog = openPupilDialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("daichi の問題"));
    const Drill& daichi = m_runs[1].drill;
    QTableWidget* problems = dialog->problems();
    QCOMPARE(problems->rowCount(), 3);
    const Problem first = daichi.answered()[0];
    const auto row = [problems](int r) {
        QStringList texts;
        for (int c = 0; c < problems->columnCount(); ++c)
            texts << problems->item(r, c)->text();
        return texts;
    };
    // Answered wrong: its right answer beside it.
    QCOMPARE(row(0), (QStringList{"1", QStringLiteral("%1 ÷ %2").arg(first.dividend).arg(first.divisor),
                                  QStringLiteral("%1 あまり %2").arg(first.quotient + 1).arg(first.remainder), "×",
                                  QStringLiteral("%1 あまり %2").arg(first.quotient).arg(first.remainder)}));
    const Problem second = daichi.answered()[1];
    QCOMPARE(row(1), (QStringList{"2", QStringLiteral("%1 ÷ %2").arg(second.dividend).arg(second.divisor),
                                  QStringLiteral("%1 あまり %2").arg(second.quotient).arg(second.remainder), "○",
                                  QString()}));
    dialog->close();
}

void TestClassWindow::negativeQuotientShownAsTyped()
{
    // The entries take a negative quotient; only -1 stands for nothing
    // entered.
    Drill drill(stoppedClock({9, 0, 0, 7}));
    drill.reseed();
    drill.drawNext();
    QCOMPARE(drill.checkAnswer("-2", "3").kind, CheckOutcome::Kind::Wrong);
    drill.drawNext();
    saveRun(m_elsewhere->path(), QStringLiteral("sora"), drill, nineOClock(0));
    QSignalSpy shown(m_window.get(), &ClassWindow::shown);
    m_window->openPaths({m_elsewhere->path()});
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() > 0, kLookTimeout);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTableView* table = m_window->table();
    table->setFocus();
    table->setCurrentIndex(m_window->sortedRuns()->index(0, 0));
    QTest::keyClick(table, Qt::Key_Return);
    QTRY_VERIFY(openPupilDialog() != nullptr);
    PupilRunDialog* dialog = openPupilDialog();
    QCOMPARE(dialog->problems()->item(0, 2)->text(), QStringLiteral("-2 あまり 3"));
    QCOMPARE(dialog->problems()->item(0, 3)->text(), QStringLiteral("×"));
    dialog->close();
}

void TestClassWindow::chartShowsShareRightPerDivisor()
{
    openClass();
    std::vector<double> answered(9, 0);
    std::vector<double> right(9, 0);
    for (const ClassRun& run : m_runs)
        for (const Problem& p : run.drill.answered()) {
            answered[static_cast<std::size_t>(p.divisor - 1)] += 1;
            right[static_cast<std::size_t>(p.divisor - 1)] += p.answeredRight() ? 1 : 0;
        }
    const QList<qreal> shares = m_window->chart()->shares();
    QCOMPARE(shares.size(), 9);
    for (std::size_t k = 0; k < 9; ++k) {
        const double expected = answered[k] > 0 ? right[k] * 100.0 / answered[k] : 0.0;
        QCOMPARE(shares[static_cast<qsizetype>(k)], expected);
    }
}

void TestClassWindow::emptyFolderThenFirstRun()
{
    // The class folder before the lesson: nothing saved yet.
    m_window->setProgressDelay(std::chrono::milliseconds(0));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QSignalSpy shown(m_window.get(), &ClassWindow::shown);
    m_window->openPaths({m_elsewhere->path()});
    QVERIFY(m_window->progress()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() > 0, kLookTimeout);
    QVERIFY(!m_window->progress()->isVisible());
    QCOMPARE(m_window->sortedRuns()->rowCount(), 0);
    QVERIFY(m_window->chart() == nullptr);
    auto* place = m_window->findChild<QLabel*>(QStringLiteral("chartPlace"));
    QVERIFY(place && place->isVisible());
    QCOMPARE(place->text(), QStringLiteral("わる数ごとの正答率\n（記録がまだありません）"));

    // The first pupil saves: the chart takes the place, the size it had.
    const QRect placeGeometry = place->geometry();
    saveRun(m_elsewhere->path(), QStringLiteral("sora"), playRun({9, 0, 0, 5}, 4, [](int k) { return k == 0; }),
            nineOClock(30));
    QTRY_VERIFY_WITH_TIMEOUT(m_window->chart() != nullptr, kLookTimeout);
    QCOMPARE(m_window->sortedRuns()->rowCount(), 1);
    QVERIFY(m_window->findChild<QLabel*>(QStringLiteral("chartPlace")) == nullptr);
    QVERIFY(m_window->chart()->widget()->isVisible());
    QTRY_COMPARE(m_window->chart()->widget()->geometry(), placeGeometry);
    const QList<qreal> shares = m_window->chart()->shares();
    QVERIFY(std::accumulate(shares.begin(), shares.end(), 0.0) > 0);
}

void TestClassWindow::chartFromModule_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<bool>("loads");
    QTest::newRow("as built") << QStringLiteral(MOKUPITA_BUILT_CHART_MODULE) << true;
    // A broken installation: the module gone, or a file that is none.
    QTest::newRow("missing") << QStringLiteral("gone/mokupita-chart.so") << false;
    QTest::newRow("not a module") << QStringLiteral("empty.so") << false;
}

void TestClassWindow::chartFromModule()
{
    QFETCH(QString, module);
    QFETCH(bool, loads);
    if (!loads) {
        module = m_elsewhere->filePath(module);
        QFile empty(m_elsewhere->filePath(QStringLiteral("empty.so")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
    }
    ChartModule charts(module);
    m_window = std::make_unique<ClassWindow>([&charts](QWidget* parent) { return charts.makeChart(parent); });
    m_window->show();
    openClass();
    QCOMPARE(m_window->sortedRuns()->rowCount(), 4);
    const ClassSheet sheet = m_window->sheet();
    QCOMPARE(sheet.shares.size(), 9);
    if (loads) {
        QVERIFY(m_window->chart() != nullptr);
        QCOMPARE(m_window->chart()->widget()->objectName(), QStringLiteral("classChart"));
        const QList<qreal> shares = m_window->chart()->shares();
        QVERIFY(std::accumulate(shares.begin(), shares.end(), 0.0) > 0);
        QVERIFY(!sheet.chart.isNull());
    } else {
        // The rest of the window is whole; the chart's place says why it is
        // empty, and the sheet goes to paper with the bars in words alone.
        QVERIFY(m_window->chart() == nullptr);
        auto* place = m_window->findChild<QLabel*>(QStringLiteral("chartPlace"));
        QVERIFY(place && place->isVisible());
        const QString said =
            QStringLiteral("わる数ごとの正答率のグラフを表示できません。\n%1 を読み込めませんでした：").arg(module);
        QVERIFY2(place->text().startsWith(said) && place->text().size() > said.size(), qPrintable(place->text()));
        QVERIFY(sheet.chart.isNull());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
}

void TestClassWindow::printedChartIsWhole()
{
    // Every divisor answered 10 times, 3 right: nine bars of 30 %, all in
    // the lower half of the chart.
    std::vector<DivisorTally> tallies;
    for (int divisor = 1; divisor <= 9; ++divisor)
        tallies.push_back({divisor, 10, 3});
    ClassChart chart;
    chart.showShares(divisorShares(tallies, QStringLiteral(".")));
    const QImage picture = chart.picture(QSize(600, 300), 2);
    QCOMPARE(picture.size(), QSize(1200, 600));

    // The bars' own colour, column by column: nine separate runs of columns.
    const auto* series = qobject_cast<QBarSeries*>(chart.chart()->series().value(0));
    QVERIFY(series && series->count() == 1);
    const QRgb bar = series->barSets().constFirst()->color().rgb();
    int bars = 0;
    bool inBar = false;
    for (int x = 0; x < picture.width(); ++x) {
        bool holdsBar = false;
        for (int y = 0; y < picture.height() && !holdsBar; ++y)
            holdsBar = picture.pixel(x, y) == bar;
        bars += holdsBar && !inBar ? 1 : 0;
        inBar = holdsBar;
    }
    QCOMPARE(bars, 9);
}

void TestClassWindow::mostMissedProblems()
{
    openClass();
    // Every problem answered wrong, with the pupils who missed it.
    std::map<std::pair<int, int>, std::set<QString>> missedBy;
    for (const ClassRun& run : m_runs)
        for (const Problem& p : run.drill.answered())
            if (!p.answeredRight())
                missedBy[{p.divisor, p.dividend}].insert(run.name);
    std::vector<std::tuple<int, int, int>> expected;  // pupils (negated), divisor, dividend
    for (const auto& [problem, pupils] : missedBy)
        expected.emplace_back(-static_cast<int>(pupils.size()), problem.first, problem.second);
    std::sort(expected.begin(), expected.end());
    expected.resize(std::min<std::size_t>(expected.size(), ClassWindow::kMissedShown));

    QTableWidget* missed = m_window->missed();
    QCOMPARE(missed->rowCount(), static_cast<int>(expected.size()));
    for (int row = 0; row < missed->rowCount(); ++row) {
        const auto [negatedPupils, divisor, dividend] = expected[static_cast<std::size_t>(row)];
        QCOMPARE(missed->item(row, 0)->text(), QStringLiteral("%1 ÷ %2").arg(dividend).arg(divisor));
        QCOMPARE(missed->item(row, 1)->text(), QStringLiteral("%1 人").arg(-negatedPupils));
        QCOMPARE(missed->item(row, 2)->text(),
                 QStringLiteral("%1 あまり %2").arg(dividend / divisor).arg(dividend % divisor));
    }
}

void TestClassWindow::filesNotReadWithReasons()
{
    openClass();
    QTableWidget* refused = m_window->refused();
    QCOMPARE(refused->rowCount(), 2);
    QCOMPARE(refused->item(0, 0)->text(), QStringLiteral("broken.csv"));
    QCOMPARE(refused->item(1, 0)->text(), QStringLiteral("empty.csv"));
    QVERIFY(!refused->item(0, 1)->text().isEmpty());
    QVERIFY(!refused->item(1, 1)->text().isEmpty());
}

void TestClassWindow::runSavedWhileOpenAppears_data()
{
    QTest::addColumn<bool>("changeEvents");
    QTest::newRow("desktop's change events") << true;
    // A school's network mount sends none: the window's own looks find it.
    QTest::newRow("no change events") << false;
}

void TestClassWindow::runSavedWhileOpenAppears()
{
    QFETCH(bool, changeEvents);
    if (!changeEvents)
        m_window = std::make_unique<ClassWindow>(chartHere, nullptr);
    openClass();
    const QAbstractItemModel& table = *m_window->sortedRuns();
    const QList<qreal> before = m_window->chart()->shares();
    // A new pupil saves: every answer wrong, so the chart must move too.
    saveRun(m_folder->path(), QStringLiteral("sora"), playRun({9, 0, 0, 5}, 8, [](int) { return true; }),
            nineOClock(30));
    QTRY_COMPARE_WITH_TIMEOUT(table.rowCount(), 5, kLookTimeout);
    QCOMPARE(rowTexts(table, 3), (QStringList{"ren", "2026/12/01 09:20", "20", "20", "100.0"}));
    QCOMPARE(rowTexts(table, 4), (QStringList{"sora", "2026/12/01 09:30", "8", "0", "0.0"}));
    QVERIFY(m_window->chart()->shares() != before);
    // daichi saves again, over the old file: the row changes in place.
    saveRun(m_folder->path(), QStringLiteral("daichi"), playRun({9, 0, 0, 2}, 6, [](int) { return false; }),
            nineOClock(40));
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(table, 1), (QStringList{"daichi", "2026/12/01 09:40", "6", "6", "100.0"}),
                              kLookTimeout);
    QCOMPARE(table.rowCount(), 5);
}

void TestClassWindow::runSavedAgainWithinTheSecond_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("nanosecondsLater");
    QTest::addColumn<QStringList>("row");
    // daichi's file saved over within the second it was saved.
    QTest::newRow("another size, the very same time")
        << 6 << 0 << QStringList{"daichi", "2026/12/01 09:05", "6", "6", "100.0"};
    QTest::newRow("the same size, a nanosecond later")
        << 3 << 1 << QStringList{"daichi", "2026/12/01 09:05", "3", "3", "100.0"};
}

void TestClassWindow::runSavedAgainWithinTheSecond()
{
    QFETCH(int, answered);
    QFETCH(int, nanosecondsLater);
    QFETCH(QStringList, row);
    openClass();
    const QAbstractItemModel& table = *m_window->sortedRuns();
    QCOMPARE(rowTexts(table, 1), (QStringList{"daichi", "2026/12/01 09:05", "3", "2", "66.7"}));
    const QByteArray path = QFile::encodeName(m_folder->filePath(QStringLiteral("daichi.csv")));
    struct stat before {};
    QCOMPARE(stat(path.constData(), &before), 0);
    // Written elsewhere, stamped, and moved over the old file in one step: a
    // look sees the old file or the new one, never the new bytes with the
    // time of their writing.
    const QByteArray written =
        QFile::encodeName(saveRun(m_elsewhere->path(), QStringLiteral("daichi"),
                                  playRun({9, 0, 0, 2}, answered, [](int) { return false; }), nineOClock(5)));
    QCOMPARE(QFileInfo(QFile::decodeName(written)).size() == before.st_size, nanosecondsLater != 0);
    timespec times[2] = {before.st_atim, before.st_mtim};
    times[1].tv_nsec += nanosecondsLater;
    QCOMPARE(utimensat(AT_FDCWD, written.constData(), times, 0), 0);
    struct stat stamped {};
    QCOMPARE(stat(written.constData(), &stamped), 0);
    if (stamped.st_mtim.tv_nsec != times[1].tv_nsec)
        QSKIP("the file system here keeps no nanoseconds of a file's time");
    QCOMPARE(std::rename(written.constData(), path.constData()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(table, 1), row, kLookTimeout);
    QCOMPARE(table.rowCount(), 4);
}

void TestClassWindow::savedTableBytes_data()
{
    QTest::addColumn<QLocale>("desktop");
    QTest::addColumn<QString>("shownRate");
    QTest::newRow("a \".\" desktop") << QLocale::c() << QStringLiteral("83.3");
    QTest::newRow("a \",\" desktop (German)") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("83,3");
}

void TestClassWindow::savedTableBytes()
{
    QFETCH(QLocale, desktop);
    QFETCH(QString, shownRate);
    // The desktop's language, as the window's QLocale() has it.
    QLocale::setDefault(desktop);
    openClass();
    m_window->table()->sortByColumn(4, Qt::DescendingOrder);
    QCOMPARE(rowTexts(*m_window->sortedRuns(), 1).value(4), shownRate);
    const QString path = m_elsewhere->filePath(QStringLiteral("class.csv"));
    m_window->saveTable(path);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // In the order shown, CP932, every field quoted, CR LF.
    const std::string expected = utf8ToCp932("\"名前\",\"保存日時\",\"問題数\",\"正解数\",\"正答率\"\r\n"
                                             "\"ren\",\"2026/12/01 09:20\",\"20\",\"20\",\"100.0\"\r\n"
                                             "\"aoi\",\"2026/12/01 09:10\",\"12\",\"10\",\"83.3\"\r\n"
                                             "\"daichi\",\"2026/12/01 09:05\",\"3\",\"2\",\"66.7\"\r\n"
                                             "\"kumi2/yui\",\"2026/12/01 09:00\",\"5\",\"0\",\"0.0\"\r\n");
    QCOMPARE(saved.readAll(), QByteArray::fromStdString(expected));
}

void TestClassWindow::onlyReadsTheFolder()
{
    const FolderState before = folderState(m_folder->path());
    openClass();
    // The looks that come by themselves, a print and a save elsewhere.
    QSignalSpy looked(m_window.get(), &ClassWindow::shown);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_elsewhere->filePath(QStringLiteral("sheet.pdf")));
    m_window->printSheet(printer);
    m_window->saveTable(m_elsewhere->filePath(QStringLiteral("class.csv")));
    // A file saved and taken away again makes two more looks.
    const QString passing = saveRun(m_folder->path(), QStringLiteral("passing"),
                                    playRun({9, 0, 0, 6}, 1, [](int) { return false; }), nineOClock(50));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->sortedRuns()->rowCount(), 5, kLookTimeout);
    QVERIFY(QFile::remove(passing));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->sortedRuns()->rowCount(), 4, kLookTimeout);
    QCOMPARE(folderState(m_folder->path()), before);
}

void TestClassWindow::printsClassSheet()
{
    if (const QString missing = missingPopplerTool(); !missing.isEmpty())
        QSKIP(qPrintable(missing + QStringLiteral(" is not installed")));
    openClass();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = m_elsewhere->filePath(QStringLiteral("sheet.pdf"));
    printer.setOutputFileName(pdf);
    // Sorted by the rate, highest first, as the teacher may print it.
    m_window->table()->sortByColumn(4, Qt::DescendingOrder);
    m_window->printSheet(printer);
    const QStringList lines = sheetLines(pdf);
    const auto printed = [&lines](const QString& text) { return lines.contains(withoutSpaces(text)); };
    QVERIFY2(printed(QStringLiteral("クラスの成績")), qPrintable(lines.join(u'\n')));
    // Every pupil, in the window's order.
    qsizetype above = -1;
    for (const QString& row :
         {QStringLiteral("ren 2026/12/01 09:20 20 20 100.0"), QStringLiteral("aoi 2026/12/01 09:10 12 10 83.3"),
          QStringLiteral("daichi 2026/12/01 09:05 3 2 66.7"), QStringLiteral("kumi2/yui 2026/12/01 09:00 5 0 0.0")}) {
        const qsizetype at = lines.indexOf(withoutSpaces(row));
        QVERIFY2(at > above, qPrintable(row));
        above = at;
    }
    // Each divisor's answers and its rate, worked out from the runs saved,
    // on paper and in the words a screen reader has from the chart.
    std::vector<int> answered(9, 0);
    std::vector<int> right(9, 0);
    for (const ClassRun& run : m_runs)
        for (const Problem& p : run.drill.answered()) {
            answered[static_cast<std::size_t>(p.divisor - 1)] += 1;
            right[static_cast<std::size_t>(p.divisor - 1)] += p.answeredRight() ? 1 : 0;
        }
    QStringList shares;
    for (std::size_t k = 0; k < 9; ++k) {
        QVERIFY(answered[k] > 0);
        // In tenths, halves rounded up, as the drill rounds.
        const int tenths = (2000 * right[k] + answered[k]) / (2 * answered[k]);
        shares << QStringLiteral("わる数 %1：%2.%3 %（%4 問）")
                      .arg(k + 1)
                      .arg(tenths / 10)
                      .arg(tenths % 10)
                      .arg(answered[k]);
    }
    QCOMPARE(m_window->chart()->widget()->accessibleDescription().split(QStringLiteral("、")), shares);
    for (const QString& share : shares)
        QVERIFY2(printed(share), qPrintable(share));
    QTableWidget* missed = m_window->missed();
    // Every problem answered wrong: aoi's two, daichi's one, yui's five.
    QCOMPARE(missed->rowCount(), 8);
    for (int row = 0; row < missed->rowCount(); ++row)
        QVERIFY(printed(missed->item(row, 0)->text() + missed->item(row, 1)->text() + missed->item(row, 2)->text()));
}

void TestClassWindow::tabReachesEveryControl()
{
    openClass();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_window->findChild<QPushButton*>(QStringLiteral("openButton"))->setFocus();
    QStringList reached{QApplication::focusWidget()->objectName()};
    for (int k = 0; k < 7; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, (QStringList{"openButton", "printButton", "saveButton", "sortChooser", "classTable",
                                   "missedTable", "refusedTable", "openButton"}));
}

void TestClassWindow::droppedFolderOpens()
{
    QSignalSpy shown(m_window.get(), &ClassWindow::shown);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(m_folder->path())});
    // As the desktop hands a drop over: the drag comes in, then is dropped.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &drop);
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() > 0, kLookTimeout);
    QCOMPARE(m_window->sortedRuns()->rowCount(), 4);
}

}  // namespace mokupita

QTEST_MAIN(mokupita::TestClassWindow)
#include "tst_class_window.moc"
