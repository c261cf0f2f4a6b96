// SPDX-License-Identifier: GPL-3.0-or-later
// One pupil's window over a class folder of runs saved by the drill's own
// writer and read as the program reads it: the runs oldest first with their
// files' names, the rate lesson by lesson, the divisors missed most, the
// forms of the name taken as one pupil, and a keyboard that reaches it all.
#include "errors/AppError.h"
#include "teacher/ClassRecords.h"
#include "teacher/ClassTableModel.h"
#include "teacher/FolderLook.h"
#include "teacher/PupilDivisorsModel.h"
#include "teacher/PupilRunDialog.h"
#include "teacher/PupilTableModel.h"
#include "teacher/PupilWindow.h"
#include "teacher/chart/ClassChartMaker.h"
#include "teacher/chart/PupilTrendChart.h"
#include "tests/support/ClassFolderMaker.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PrintedPdf.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace mokupita {

namespace {

ClassCharts& chartsHere()
{
    static ClassChartMaker charts;
    return charts;
}

// Charts that cannot be made, as when the module is broken.
class NoCharts : public ClassCharts {
public:
    static inline const QString kWhy = QStringLiteral("グラフの部品を読み込めませんでした：壊れています");
    DivisorChart* makeDivisorChart(QWidget*) override { throw AppError(kWhy.toStdString()); }
    TrendChart* makeTrendChart(QWidget*) override { throw AppError(kWhy.toStdString()); }
};

struct SavedFile {
    QString name;
    Drill drill;
    QDateTime saved;
};

QDateTime at(int day, int hour, int minute)
{
    return QDateTime(QDate(2025, 1, day), QTime(hour, minute));
}

// アオキ on three lessons, twice on the first, once under the half-width
// form of the name; いとう once, under one form.
std::vector<SavedFile> classFiles()
{
    std::vector<SavedFile> files;
    files.push_back({QStringLiteral("アオキ_0106"), playRun({9, 0, 0, 1}, 12, [](int k) { return k == 3 || k == 7; }),
                     at(6, 9, 10)});
    files.push_back(
        {QStringLiteral("アオキ_0106 (2)"), playRun({9, 0, 0, 2}, 3, [](int k) { return k == 1; }), at(6, 9, 40)});
    files.push_back(
        {QStringLiteral("ｱｵｷ_0107"), playRun({9, 0, 0, 3}, 9, [](int k) { return k <= 3; }), at(7, 9, 5)});
    files.push_back(
        {QStringLiteral("アオキ_0108"), playRun({9, 0, 0, 4}, 20, [](int k) { return k % 4 == 0; }), at(8, 10, 0)});
    files.push_back(
        {QStringLiteral("いとう_0106"), playRun({9, 0, 0, 5}, 5, [](int) { return false; }), at(6, 9, 0)});
    return files;
}

bool isAoki(const SavedFile& file)
{
    return !file.name.startsWith(QStringLiteral("いとう"));
}

// A rate with one decimal, worked out here from the counts (the test's runs
// have no rate on a half).
QString rateWritten(qint64 right, qint64 answered, QChar point)
{
    return QString::number(std::round(static_cast<double>(right) * 1000.0 / static_cast<double>(answered)) / 10.0,
                           'f', 1)
        .replace(u'.', point);
}

QStringList rowTexts(const QAbstractItemModel& model, int row)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.index(row, column).data().toString();
    return texts;
}

PupilRunDialog* openRunDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<PupilRunDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

}  // namespace

class TestPupilWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void runsOldestFirstWithTheirFiles();
    void sortsRunsByKeyboard();
    void trendIsTheRateOfEachLesson_data();
    void trendIsTheRateOfEachLesson();
    void trendTicksStandOnDays_data();
    void trendTicksStandOnDays();
    void divisorsMissedMostFirst();
    void divisorsOrder_data();
    void divisorsOrder();
    void mergedFormsSaid_data();
    void mergedFormsSaid();
    void activatedRunShowsItsProblems_data();
    void activatedRunShowsItsProblems();
    void noChartSaysWhy();
    void keyboardReachesEverything();
    void closes_data();
    void closes();
    void sheetOnPaper_data();
    void sheetOnPaper();

private:
    std::unique_ptr<PupilWindow> windowOf(const QString& pupil, ClassCharts& charts = chartsHere());

    QTemporaryDir m_folder;
    std::vector<SavedFile> m_files;
    std::unique_ptr<ClassRecords> m_records;
};

void TestPupilWindow::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_files = classFiles();
    for (const SavedFile& file : m_files)
        saveRun(m_folder.path(), file.name, file.drill, file.saved);
}

void TestPupilWindow::init()
{
    // Read as the program reads a folder: one look, taken by the records.
    FolderLook look = lookAt({m_folder.path().toStdString()}, {}, {});
    QCOMPARE(look.read.size(), m_files.size());
    m_records = std::make_unique<ClassRecords>();
    m_records->setOpened({m_folder.path()});
    m_records->takeLook(look, true);
}

void TestPupilWindow::cleanup()
{
    m_records.reset();
    QLocale::setDefault(QLocale::c());
}

std::unique_ptr<PupilWindow> TestPupilWindow::windowOf(const QString& pupil, ClassCharts& charts)
{
    const PupilTableModel& pupils = *m_records->pupils();
    for (int row = 0; row < pupils.rowCount(); ++row)
        if (pupils.row(row).name == pupil)
            return std::make_unique<PupilWindow>(m_records->history(row), charts);
    return nullptr;
}

void TestPupilWindow::runsOldestFirstWithTheirFiles()
{
    const std::unique_ptr<PupilWindow> window = windowOf(QStringLiteral("アオキ"));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("アオキ の記録"));
    QCOMPARE(window->runs()->objectName(), QStringLiteral("pupilRuns"));
    QCOMPARE(window->runs()->accessibleName(), QStringLiteral("回ごとの記録"));
    const QAbstractItemModel& runs = *window->runs()->model();
    // いとう's run is not among them; each of アオキ's is, under its file's name.
    QStringList expected[] = {
        {QStringLiteral("アオキ_0106"), "2025/01/06 09:10"},
        {QStringLiteral("アオキ_0106 (2)"), "2025/01/06 09:40"},
        {QStringLiteral("ｱｵｷ_0107"), "2025/01/07 09:05"},
        {QStringLiteral("アオキ_0108"), "2025/01/08 10:00"},
    };
    QCOMPARE(runs.rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        const Drill& drill = m_files[static_cast<std::size_t>(row)].drill;
        expected[row] << QString::number(drill.answeredCount()) << QString::number(drill.rightCount())
                      << rateWritten(drill.rightCount(), drill.answeredCount(), u'.');
        QCOMPARE(rowTexts(runs, row), expected[row]);
    }
}

void TestPupilWindow::sortsRunsByKeyboard()
{
    const std::unique_ptr<PupilWindow> window = windowOf(QStringLiteral("アオキ"));
    QVERIFY(window);
    QAbstractItemModelTester tester(window->sortedRuns(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QComboBox* chooser = window->sortChooser();
    QCOMPARE(chooser->currentText(), QStringLiteral("保存日時（昇順）"));
    chooser->setFocus();
    QTest::keyClick(chooser, Qt::Key_Down);
    QCOMPARE(chooser->currentText(), QStringLiteral("保存日時（降順）"));
    const QAbstractItemModel& runs = *window->runs()->model();
    QCOMPARE(runs.index(0, 0).data().toString(), QStringLiteral("アオキ_0108"));
    QCOMPARE(runs.index(3, 0).data().toString(), QStringLiteral("アオキ_0106"));
    // A click on a header shows in the chooser.
    window->runs()->sortByColumn(ClassTableModel::RateColumn, Qt::AscendingOrder);
    QCOMPARE(chooser->currentText(), QStringLiteral("正答率（昇順）"));
    QCOMPARE(runs.index(0, ClassTableModel::RateColumn).data().toString(), QStringLiteral("66.7"));
    QCOMPARE(runs.index(3, ClassTableModel::RateColumn).data().toString(), QStringLiteral("83.3"));
}

void TestPupilWindow::trendIsTheRateOfEachLesson_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("decimal point") << QStringLiteral("C");
    QTest::newRow("decimal comma") << QStringLiteral("de_DE");
}

void TestPupilWindow::trendIsTheRateOfEachLesson()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    const QChar point = QLocale().decimalPoint().at(0);
    // Each lesson's answers taken together, from the runs as they were played.
    std::map<QDate, std::pair<qint64, qint64>> lessons;  // answered, right
    for (const SavedFile& file : m_files) {
        if (!isAoki(file))
            continue;
        auto& [answered, right] = lessons[file.saved.date()];
        answered += file.drill.answeredCount();
        right += file.drill.rightCount();
    }
    QList<QPointF> points;
    QStringList words;
    for (const auto& [day, counts] : lessons) {
        const QString rate = rateWritten(counts.second, counts.first, u'.');
        points << QPointF(static_cast<qreal>(day.toJulianDay()), rate.toDouble());
        words << QStringLiteral("%1：%2 %（%3 問）")
                     .arg(day.toString(QStringLiteral("yyyy/MM/dd")), QString(rate).replace(u'.', point))
                     .arg(counts.first);
    }
    QCOMPARE(points.size(), 3);

    const std::unique_ptr<PupilWindow> window = windowOf(QStringLiteral("アオキ"));
    QVERIFY(window);
    QVERIFY(window->trend());
    QCOMPARE(window->trend()->points(), points);
    QWidget* chart = window->trend()->widget();
    QCOMPARE(chart->accessibleName(), QStringLiteral("授業ごとの正答率のグラフ"));
    QCOMPARE(chart->accessibleDescription(), words.join(QStringLiteral("、")));
    QVERIFY(chart->isVisibleTo(window.get()));
}

void TestPupilWindow::trendTicksStandOnDays_data()
{
    QTest::addColumn<QList<QDate>>("lessons");
    QTest::addColumn<int>("ticks");
    const QDate monday(2025, 1, 6);
    QTest::newRow("one lesson") << QList<QDate>{monday} << 3;
    QTest::newRow("three days running") << QList<QDate>{monday, monday.addDays(1), monday.addDays(2)} << 5;
    // Nine days: a tick every other day.
    QTest::newRow("a week apart") << QList<QDate>{monday, monday.addDays(7)} << 6;
    // Across the change to summer time where the desktop has one.
    QList<QDate> term;
    for (int week = 0; week < 18; ++week)
        term << QDate(2025, 1, 6).addDays(7 * week) << QDate(2025, 1, 9).addDays(7 * week);
    QTest::newRow("a term, twice a week") << term << 8;
}

void TestPupilWindow::trendTicksStandOnDays()
{
    QFETCH(QList<QDate>, lessons);
    QFETCH(int, ticks);
    QList<LessonRate> rates;
    for (const QDate& day : lessons)
        rates.push_back({day, 50.0, day.toString()});
    PupilTrendChart chart;
    chart.showRates(rates);
    const auto* days = qobject_cast<QDateTimeAxis*>(chart.chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(days);
    QCOMPARE(days->tickCount(), ticks);
    // A day either side of the lessons, the ticks on whole days between.
    const QDateTime first = days->min();
    QCOMPARE(first.date(), lessons.constFirst().addDays(-1));
    QVERIFY(days->max().date() >= lessons.constLast().addDays(1));
    const qint64 span = first.date().daysTo(days->max().date());
    QCOMPARE(span % (ticks - 1), 0);
    for (int tick = 0; tick < ticks; ++tick) {
        const QDateTime at =
            first.addMSecs((days->max().toMSecsSinceEpoch() - first.toMSecsSinceEpoch()) * tick / (ticks - 1));
        QCOMPARE(at.date(), first.date().addDays(span / (ticks - 1) * tick));
    }
    QCOMPARE(chart.points().size(), lessons.size());
}

void TestPupilWindow::divisorsMissedMostFirst()
{
    // Each divisor's answers and wrong ones over アオキ's runs as played.
    std::map<int, std::pair<qint64, qint64>> tallies;  // answered, wrong
    for (const SavedFile& file : m_files)
        if (isAoki(file))
            for (const Problem& problem : file.drill.answered()) {
                auto& [answered, wrong] = tallies[problem.divisor];
                ++answered;
                wrong += problem.answeredRight() ? 0 : 1;
            }
    // The largest share wrong first; equal shares, more wrong first, then
    // the smaller divisor.
    std::vector<std::tuple<int, qint64, qint64>> order;
    for (const auto& [divisor, counts] : tallies)
        order.emplace_back(divisor, counts.first, counts.second);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        const auto [aDivisor, aAnswered, aWrong] = a;
        const auto [bDivisor, bAnswered, bWrong] = b;
        if (aWrong * bAnswered != bWrong * aAnswered)
            return aWrong * bAnswered > bWrong * aAnswered;
        return aWrong != bWrong ? aWrong > bWrong : aDivisor < bDivisor;
    });

    const std::unique_ptr<PupilWindow> window = windowOf(QStringLiteral("アオキ"));
    QVERIFY(window);
    QTableView* table = window->divisors();
    QCOMPARE(table->objectName(), QStringLiteral("pupilDivisors"));
    QCOMPARE(table->accessibleName(), QStringLiteral("間違いの多いわる数"));
    const QAbstractItemModel& shown = *table->model();
    QStringList headers;
    for (int column = 0; column < shown.columnCount(); ++column)
        headers << shown.headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"わる数", "問題数", "間違えた数", "正答率"}));
    QCOMPARE(shown.rowCount(), static_cast<int>(order.size()));
    for (int row = 0; row < shown.rowCount(); ++row) {
        const auto [divisor, answered, wrong] = order[static_cast<std::size_t>(row)];
        QCOMPARE(rowTexts(shown, row),
                 (QStringList{QString::number(divisor), QString::number(answered), QString::number(wrong),
                              rateWritten(answered - wrong, answered, u'.')}));
    }
}

void TestPupilWindow::divisorsOrder_data()
{
    // Divisor, answered, right for each tally; the divisors as listed.
    QTest::addColumn<std::vector<DivisorTally>>("tallies");
    QTest::addColumn<QList<int>>("listed");
    QTest::newRow("the largest share wrong first")
        << std::vector<DivisorTally>{{1, 10, 9}, {2, 10, 5}, {3, 4, 1}} << QList<int>{3, 2, 1};
    QTest::newRow("no answer to a divisor: left out")
        << std::vector<DivisorTally>{{1, 0, 0}, {4, 5, 5}, {7, 0, 0}, {9, 2, 1}} << QList<int>{9, 4};
    QTest::newRow("equal shares: more wrong answers first")
        << std::vector<DivisorTally>{{2, 2, 1}, {5, 8, 4}, {8, 4, 2}} << QList<int>{5, 8, 2};
    QTest::newRow("equal shares and wrong answers: the smaller divisor first")
        << std::vector<DivisorTally>{{6, 3, 1}, {3, 3, 1}, {1, 3, 3}} << QList<int>{3, 6, 1};
    // 1 wrong of 3 and 333 of 1000 are both written 66.7 % right.
    QTest::newRow("shares written alike, told apart")
        << std::vector<DivisorTally>{{4, 1000, 667}, {7, 3, 2}} << QList<int>{7, 4};
    QTest::newRow("nothing answered") << std::vector<DivisorTally>{{1, 0, 0}, {2, 0, 0}} << QList<int>{};
}

void TestPupilWindow::divisorsOrder()
{
    QFETCH(std::vector<DivisorTally>, tallies);
    QFETCH(QList<int>, listed);
    PupilDivisorsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setTallies({{5, 1, 0}});
    model.setTallies(tallies);
    QList<int> divisors;
    for (int row = 0; row < model.rowCount(); ++row) {
        divisors << model.index(row, PupilDivisorsModel::DivisorColumn).data().toString().toInt();
        const DivisorTally& tally = model.tally(row);
        QCOMPARE(model.index(row, PupilDivisorsModel::DivisorColumn).data().toString(),
                 QString::number(tally.divisor));
        QCOMPARE(model.index(row, PupilDivisorsModel::WrongColumn).data().toString(),
                 QString::number(tally.answered - tally.right));
    }
    QCOMPARE(divisors, listed);
}

void TestPupilWindow::mergedFormsSaid_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("said");  // empty: hidden
    QTest::newRow("アオキ and ｱｵｷ") << QStringLiteral("アオキ")
                                    << QStringLiteral("アオキ、ｱｵｷ をひとりの児童としてまとめています。"
                                                      "どのファイルの記録かは、回ごとの記録の「名前」にあります。");
    QTest::newRow("one form") << QStringLiteral("いとう") << QString();
}

void TestPupilWindow::mergedFormsSaid()
{
    QFETCH(QString, pupil);
    QFETCH(QString, said);
    const std::unique_ptr<PupilWindow> window = windowOf(pupil);
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QLabel* forms = window->forms();
    QCOMPARE(forms->isVisible(), !said.isEmpty());
    if (said.isEmpty())
        return;
    QCOMPARE(forms->text(), said);
    // Read with the runs, which the window opens on.
    QCOMPARE(window->runs()->accessibleDescription(), said);
}

void TestPupilWindow::activatedRunShowsItsProblems_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("Enter") << false;
    QTest::newRow("double click") << true;
}

void TestPupilWindow::activatedRunShowsItsProblems()
{
    QFETCH(bool, doubleClick);
    const std::unique_ptr<PupilWindow> window = windowOf(QStringLiteral("アオキ"));
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTableView* runs = window->runs();
    // The window opens on the runs, the first of them current.
    QCOMPARE(QApplication::focusWidget(), runs);
    QCOMPARE(runs->currentIndex().row(), 0);
    // The third run, ｱｵｷ_0107, sorted newest first: the second row.
    runs->sortByColumn(ClassTableModel::SavedColumn, Qt::DescendingOrder);
    if (doubleClick) {
        const QRect cell = runs->visualRect(runs->model()->index(1, 0));
        // As the desktop delivers one: the first click, then the double one.
        QTest::mouseClick(runs->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(runs->viewport(), Qt::LeftButton, {}, cell.center());
    } else {
        runs->setCurrentIndex(runs->model()->index(0, 0));
        QTest::keyClick(runs, Qt::Key_Down);
        QTest::keyClick(runs, Qt::Key_Return);
    }
    QTRY_VERIFY(openRunDialog() != nullptr);
    PupilRunDialog* dialog = openRunDialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("ｱｵｷ_0107 の問題"));
    const Drill& drill = m_files[2].drill;
    QTableWidget* problems = dialog->problems();
    QCOMPARE(problems->rowCount(), drill.answeredCount());
    for (int row = 0; row < problems->rowCount(); ++row) {
        const Problem& problem = drill.answered()[static_cast<std::size_t>(row)];
        QCOMPARE(problems->item(row, 1)->text(),
                 QStringLiteral("%1 ÷ %2").arg(problem.dividend).arg(problem.divisor));
        QCOMPARE(problems->item(row, 3)->text(), problem.answeredRight() ? QStringLiteral("○") : QStringLiteral("×"));
    }
    // The pupil's window stays: Enter went to the run, not to a button.
    QVERIFY(window->isVisible());
    dialog->close();
    QTRY_VERIFY(openRunDialog() == nullptr);
    QVERIFY(window->isVisible());
}

void TestPupilWindow::noChartSaysWhy()
{
    NoCharts charts;
    const std::unique_ptr<PupilWindow> window = windowOf(QStringLiteral("アオキ"), charts);
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(window->trend() == nullptr);
    auto* place = window->findChild<QLabel*>(QStringLiteral("trendPlace"));
    QVERIFY(place);
    QVERIFY(place->isVisible());
    QCOMPARE(place->text(), NoCharts::kWhy);
    // The rest is whole.
    QCOMPARE(window->runs()->model()->rowCount(), 4);
    QVERIFY(window->divisors()->model()->rowCount() > 0);
    QVERIFY(window->forms()->isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TestPupilWindow::keyboardReachesEverything()
{
    const std::unique_ptr<PupilWindow> window = windowOf(QStringLiteral("アオキ"));
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->sortChooser()->setFocus();
    QStringList reached{QApplication::focusWidget()->objectName()};
    for (int k = 0; k < 6; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, (QStringList{"sortChooser", "pupilRuns", "trendChart", "pupilDivisors", "printButton",
                                   "closeButton", "sortChooser"}));
    // Each caption's access key takes the focus to its control.
    const std::pair<Qt::Key, const char*> keys[] = {{Qt::Key_D, "pupilDivisors"},
                                                    {Qt::Key_T, "pupilRuns"},
                                                    {Qt::Key_R, "sortChooser"}};
    for (const auto& [key, name] : keys) {
        QTest::keyClick(keyTarget(window.get()), key, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
    // And each is named for a screen reader.
    for (const QString& name : reached)
        QVERIFY2(!window->findChild<QWidget*>(name)->accessibleName().isEmpty(), qPrintable(name));
}

void TestPupilWindow::closes_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("onButton");  // the close button has the focus
    QTest::newRow("Esc") << Qt::Key_Escape << Qt::KeyboardModifiers() << false;
    QTest::newRow("Alt+C") << Qt::Key_C << Qt::KeyboardModifiers(Qt::AltModifier) << false;
    QTest::newRow("Enter on the button") << Qt::Key_Return << Qt::KeyboardModifiers() << true;
}

void TestPupilWindow::closes()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, onButton);
    const std::unique_ptr<PupilWindow> window = windowOf(QStringLiteral("アオキ"));
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* button = window->findChild<QPushButton*>(QStringLiteral("closeButton"));
    QCOMPARE(button->text(), QStringLiteral("閉じる(&C)"));
    if (onButton)
        button->setFocus();
    QTest::keyClick(keyTarget(window.get()), key, modifiers);
    QTRY_VERIFY(!window->isVisible());
}

void TestPupilWindow::sheetOnPaper_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::newRow("with wrong answers") << QStringLiteral("アオキ");
    QTest::newRow("all right") << QStringLiteral("いとう");
}

void TestPupilWindow::sheetOnPaper()
{
    if (const QString missing = missingPopplerTool(); !missing.isEmpty())
        QSKIP(qPrintable(missing + QStringLiteral(" is not installed")));
    QFETCH(QString, pupil);
    const std::unique_ptr<PupilWindow> window = windowOf(pupil);
    QVERIFY(window);
    window->setClassName(QStringLiteral("3年2組"));
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString pdf = elsewhere.filePath(QStringLiteral("pupil.pdf"));
    window->printSheet(*pdfPrinterAt(pdf)());
    // The lines as pdftotext lays the pages out, spaces left out: it splits
    // Japanese words.
    QStringList lines;
    for (const QString& line : layoutText(pdf).split(u'\n'))
        lines << line.simplified().remove(u' ').remove(u'\f');
    const QString all = lines.join(u'\n');
    const auto printed = [&lines](QString text) { return lines.contains(text.remove(u' ')); };

    QVERIFY2(printed(pupil + QStringLiteral("の成績")), qPrintable(all));
    QVERIFY(printed(QStringLiteral("クラス：3年2組")));
    // Every run of the pupil's, with its date and figures, as the window
    // shows it; no other pupil's.
    const QAbstractItemModel& runs = *window->runs()->model();
    QVERIFY(printed(QStringLiteral("保存した回数：%1回").arg(runs.rowCount())));
    for (int row = 0; row < runs.rowCount(); ++row)
        QVERIFY2(printed(rowTexts(runs, row).join(QString())), qPrintable(rowTexts(runs, row).join(u' ')));

    // Each lesson's runs, answers, right answers and rate, oldest first;
    // every wrong answer with what was entered and the right answer.
    std::map<QDate, std::tuple<int, qint64, qint64>> lessons;
    QStringList missed;
    for (const SavedFile& file : m_files) {
        if (isAoki(file) != (pupil == QStringLiteral("アオキ")))
            continue;
        auto& [runCount, answered, right] = lessons[file.saved.date()];
        ++runCount;
        for (const Problem& p : file.drill.answered()) {
            ++answered;
            if (p.answeredRight()) {
                ++right;
                continue;
            }
            missed << QStringLiteral("%1 %2 %3÷%4 %5あまり%6 %7あまり%8")
                          .arg(file.saved.toString(QStringLiteral("yyyy/MM/dd HH:mm")))
                          .arg(p.number)
                          .arg(p.dividend)
                          .arg(p.divisor)
                          .arg(p.enteredQuotient)
                          .arg(p.enteredRemainder)
                          .arg(p.quotient)
                          .arg(p.remainder);
        }
    }
    qsizetype above = -1;
    for (const auto& [day, figures] : lessons) {
        const auto& [runCount, answered, right] = figures;
        const QString line = QStringLiteral("%1（%2）%3 %4 %5 %6")
                                 .arg(day.toString(QStringLiteral("yyyy/MM/dd")))
                                 .arg(QStringLiteral("月火水木金土日").at(day.dayOfWeek() - 1))
                                 .arg(runCount)
                                 .arg(answered)
                                 .arg(right)
                                 .arg(rateWritten(right, answered, u'.'));
        const qsizetype at = lines.indexOf(QString(line).remove(u' '));
        QVERIFY2(at > above, qPrintable(line + u'\n' + all));
        above = at;
    }
    above = -1;
    for (const QString& line : missed) {
        const qsizetype at = lines.indexOf(QString(line).remove(u' '));
        QVERIFY2(at > above, qPrintable(line + u'\n' + all));
        above = at;
    }
    QCOMPARE(printed(QStringLiteral("間違えた問題はありません。")), missed.isEmpty());
}

}  // namespace mokupita

QTEST_MAIN(mokupita::TestPupilWindow)
#include "tst_pupil_window.moc"
