// SPDX-License-Identifier: GPL-3.0-or-later
// The class window over a class folder of runs saved by the drill's own
// writer: what its table, chart and lists show, what it prints and saves,
// and that it only reads.
#include "errors/AppError.h"
#include "results/Cp932.h"
#include "teacher/CellTableModel.h"
#include "teacher/ChartModule.h"
#include "teacher/ClassRecords.h"
#include "teacher/ClassWindow.h"
#include "teacher/DivisorShares.h"
#include "teacher/PupilRunDialog.h"
#include "teacher/PupilWindow.h"
#include "teacher/TeacherWords.h"
#include "teacher/WatchedFolder.h"
#include "teacher/chart/ClassChart.h"
#include "teacher/chart/ClassChartMaker.h"
#include "tests/support/ClassFolderMaker.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PrintedPdf.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QDirIterator>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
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
#include <QXmlStreamReader>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <numeric>
#include <set>
#include <tuple>

namespace mokupita {

namespace {

// Generous: a look comes within two seconds; a loaded machine may take more.
constexpr int kLookTimeout = 20000;

// The chart's code linked in, in place of the program's module.
ClassCharts& chartsHere()
{
    static ClassChartMaker charts;
    return charts;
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

// Four pupils, one in a folder of her own; their counts and rates
// sort differently as numbers and as text.
std::vector<ClassRun> fourPupils()
{
    std::vector<ClassRun> runs;
    runs.push_back(
        {QStringLiteral("aoi"), playRun({9, 0, 0, 1}, 12, [](int k) { return k == 3 || k == 7; }), nineOClock(10)});
    runs.push_back({QStringLiteral("daichi"), playRun({9, 0, 0, 2}, 3, [](int k) { return k == 1; }), nineOClock(5)});
    runs.push_back({QStringLiteral("ren"), playRun({9, 0, 0, 3}, 20, [](int) { return false; }), nineOClock(20)});
    runs.push_back({QStringLiteral("yui/kekka"), playRun({9, 0, 0, 4}, 5, [](int) { return true; }), nineOClock(0)});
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

// One printed word and its box, in points from the page's top-left.
struct PrintedWord {
    int page = 0;
    double left = 0;
    double right = 0;
    double bottom = 0;
    QString text;
};

QList<PrintedWord> printedWords(const QString& pdf)
{
    QList<PrintedWord> words;
    QXmlStreamReader xml(tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                            QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}));
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            ++page;
        } else if (xml.name() == u"word") {
            const QXmlStreamAttributes a = xml.attributes();
            PrintedWord word{page,
                             a.value(QStringLiteral("xMin")).toDouble(),
                             a.value(QStringLiteral("xMax")).toDouble(),
                             a.value(QStringLiteral("yMax")).toDouble(),
                             {}};
            word.text = xml.readElementText();
            words << word;
        }
    }
    return words;
}

// The words printed on the line that begins with `first`, left to right.
QList<PrintedWord> lineOf(const QList<PrintedWord>& words, const QString& first)
{
    QList<PrintedWord> line;
    const auto start =
        std::find_if(words.begin(), words.end(), [&first](const PrintedWord& word) { return word.text == first; });
    if (start == words.end())
        return line;
    for (const PrintedWord& word : words)
        if (word.page == start->page && std::abs(word.bottom - start->bottom) <= 0.5 && word.left >= start->left)
            line << word;
    std::sort(line.begin(), line.end(), [](const PrintedWord& a, const PrintedWord& b) { return a.left < b.left; });
    return line;
}

// For each divisor 1 to 9, the share of these runs' answers that were right.
QList<qreal> divisorPercents(const std::vector<const Drill*>& drills)
{
    std::vector<double> answered(9, 0);
    std::vector<double> right(9, 0);
    for (const Drill* drill : drills)
        for (const Problem& p : drill->answered()) {
            answered[static_cast<std::size_t>(p.divisor - 1)] += 1;
            right[static_cast<std::size_t>(p.divisor - 1)] += p.answeredRight() ? 1 : 0;
        }
    QList<qreal> shares;
    for (std::size_t k = 0; k < 9; ++k)
        shares << (answered[k] > 0 ? right[k] * 100.0 / answered[k] : 0.0);
    return shares;
}

// Holds the looks at the folder, as a server that stops answering holds
// every call, until it is opened.
struct Gate {
    std::mutex lock;
    std::condition_variable opened;
    bool isOpen = false;
    int waiting = 0;

    void pass()
    {
        std::unique_lock<std::mutex> held(lock);
        ++waiting;
        opened.wait(held, [this] { return isOpen; });
        --waiting;
    }
    void open()
    {
        const std::lock_guard<std::mutex> held(lock);
        isOpen = true;
        opened.notify_all();
    }
    int waitingNow()
    {
        const std::lock_guard<std::mutex> held(lock);
        return waiting;
    }
};

// Looks that wait at `gate` before they look.
WatchedFolder::Looker heldAt(const std::shared_ptr<Gate>& gate)
{
    return [gate](const std::vector<std::filesystem::path>& sources, const SeenFiles& seen,
                  const LookProgress& progress) {
        gate->pass();
        return lookAt(sources, seen, progress);
    };
}

QDateTime nineFortyOne()
{
    return QDateTime(QDate(2026, 12, 1), QTime(9, 41));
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
    void rowsShowEveryPupil();
    void lessonChosenByKeyboard();
    void enterOpensPupilsWindow();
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
    void folderWithoutRunsSaysSo_data();
    void folderWithoutRunsSaysSo();
    void runSavedWhileOpenAppears_data();
    void runSavedWhileOpenAppears();
    void runSavedAgainWithinTheSecond_data();
    void runSavedAgainWithinTheSecond();
    void savedTableBytes_data();
    void savedTableBytes();
    void savedFormulaNamesAsText();
    void columnsAsTheWorkbookHoldsThem();
    void savedInTheFormChosen_data();
    void savedInTheFormChosen();
    void onlyReadsTheFolder();
    void printsClassSheet();
    void numbersRightOnPaper();
    void divisorWithNoAnswerHasNoRate();
    void tabReachesEveryControl();
    void droppedFolderOpens();
    void folderGoneFiguresStay_data();
    void folderGoneFiguresStay();
    void openedNotThereIsSaid_data();
    void openedNotThereIsSaid();
    void lookNotAnsweringIsSaid_data();
    void lookNotAnsweringIsSaid();
    void runWrittenOverInPlaceAppears();
    void closesWhileALookHangs();
    // Last: the program ends with a look that never comes back.
    void endsWhileALookHangs();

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
    m_window = std::make_unique<ClassWindow>(chartsHere());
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
    QCOMPARE(rowTexts(table, 2), (QStringList{"ren", "2026/12/01 09:20", "20", "20", "100.0"}));
    QCOMPARE(rowTexts(table, 3), (QStringList{"yui/kekka", "2026/12/01 09:00", "5", "0", "0.0"}));
    QCOMPARE(table.headerData(4, Qt::Horizontal).toString(), QStringLiteral("正答率"));
}

void TestClassWindow::rowsShowEveryPupil()
{
    // aoi saves twice more on the next day, once as アオイ's copy: still aoi.
    saveRun(m_folder->path(), QStringLiteral("aoi_1202"), playRun({9, 0, 0, 8}, 4, [](int k) { return k < 2; }),
            QDateTime(QDate(2026, 12, 2), QTime(9, 0)));
    saveRun(m_folder->path(), QStringLiteral("aoi - コピー"), playRun({9, 0, 0, 9}, 4, [](int) { return false; }),
            QDateTime(QDate(2026, 12, 2), QTime(9, 30)));
    openClass();
    QCOMPARE(m_window->table()->model(), m_window->sortedPupils());
    const QAbstractItemModel& table = *m_window->sortedPupils();
    QCOMPARE(table.rowCount(), 4);
    // aoi: 83.3 % on the first day (10 of 12), 87.5 % on the second (7 of 8):
    // 17 of 20 in all, and 4.2 points up from the lesson before.
    QCOMPARE(rowTexts(table, 0), (QStringList{"aoi", "3", "20", "17", "85.0", "2026/12/02 09:30", "+4.2"}));
    QCOMPARE(rowTexts(table, 1), (QStringList{"daichi", "1", "3", "2", "66.7", "2026/12/01 09:05", ""}));
    QCOMPARE(rowTexts(table, 2), (QStringList{"ren", "1", "20", "20", "100.0", "2026/12/01 09:20", ""}));
    // A folder one level down names its pupil.
    QCOMPARE(rowTexts(table, 3), (QStringList{"yui", "1", "5", "0", "0.0", "2026/12/01 09:00", ""}));
    QCOMPARE(m_window->savedCount()->text(), QStringLiteral("児童 4人"));
    QVERIFY(!m_window->missing()->isVisibleTo(m_window.get()));
}

void TestClassWindow::lessonChosenByKeyboard()
{
    const Drill aoi = playRun({9, 0, 0, 8}, 4, [](int k) { return k < 2; });
    const Drill ren = playRun({9, 0, 0, 10}, 6, [](int) { return false; });
    saveRun(m_folder->path(), QStringLiteral("aoi_1202"), aoi, QDateTime(QDate(2026, 12, 2), QTime(9, 0)));
    saveRun(m_folder->path(), QStringLiteral("ren_1202"), ren, QDateTime(QDate(2026, 12, 2), QTime(9, 10)));
    openClass();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QComboBox* lessons = m_window->lessonChooser();
    QCOMPARE(lessons->count(), 3);
    QCOMPARE(lessons->currentText(), QStringLiteral("すべての日"));
    QCOMPARE(lessons->itemText(1), QStringLiteral("2026/12/02（水）"));
    QCOMPARE(lessons->itemText(2), QStringLiteral("2026/12/01（火）"));
    // Alt+L reaches it, Down chooses the newest day.
    QTest::keyClick(m_window.get(), Qt::Key_L, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), lessons);
    QSignalSpy shown(m_window->records(), &ClassRecords::figuresChanged);
    QTest::keyClick(lessons, Qt::Key_Down);
    QTRY_VERIFY(shown.count() > 0);
    QCOMPARE(lessons->currentText(), QStringLiteral("2026/12/02（水）"));
    // Every view follows: two pupils saved that day, the other two are named.
    QCOMPARE(columnTexts(*m_window->sortedPupils(), 0), (QStringList{"aoi", "ren"}));
    QCOMPARE(m_window->sortedRuns()->rowCount(), 2);
    QCOMPARE(m_window->savedCount()->text(), QStringLiteral("4人中2人が保存"));
    QVERIFY(m_window->missing()->isVisible());
    QCOMPARE(columnTexts(*m_window->missing()->model(), 0), (QStringList{"daichi", "yui"}));
    QCOMPARE(m_window->chart()->shares(), divisorPercents({&aoi, &ren}));
    const ClassSheet sheet = m_window->sheet();
    QCOMPARE(sheet.period, QStringLiteral("2026/12/02（水）"));
    QCOMPARE(sheet.tableRows.size(), 2);
    QCOMPARE(sheet.missing, (QStringList{"daichi", "yui"}));
    // Back to every day.
    QTest::keyClick(lessons, Qt::Key_Home);
    QTRY_COMPARE(m_window->sortedPupils()->rowCount(), 4);
    QVERIFY(!m_window->missing()->isVisible());
}

void TestClassWindow::enterOpensPupilsWindow()
{
    openClass();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTableView* table = m_window->table();
    table->setFocus();
    table->setCurrentIndex(m_window->sortedPupils()->index(2, 0));
    QTest::keyClick(table, Qt::Key_Return);
    PupilWindow* pupil = nullptr;
    QTRY_VERIFY((pupil = m_window->findChild<PupilWindow*>()) != nullptr && pupil->isVisible());
    QCOMPARE(columnTexts(*pupil->runs()->model(), 0), (QStringList{"ren"}));
    // The pupil's sheet names the class, as the class sheet does.
    QCOMPARE(pupil->sheet().className, QDir(m_folder->path()).dirName());
    pupil->close();
}

void TestClassWindow::sortsByEveryColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    QTest::newRow("pupil") << 0 << QStringList{"aoi", "daichi", "ren", "yui/kekka"};
    QTest::newRow("saved") << 1 << QStringList{"yui/kekka", "daichi", "aoi", "ren"};
    // As numbers, not as text: 3 before 12, 2 before 10, 66.7 before 100.0.
    QTest::newRow("answered") << 2 << QStringList{"daichi", "yui/kekka", "aoi", "ren"};
    QTest::newRow("right") << 3 << QStringList{"yui/kekka", "daichi", "aoi", "ren"};
    QTest::newRow("rate") << 4 << QStringList{"yui/kekka", "daichi", "aoi", "ren"};
}

void TestClassWindow::sortsByEveryColumn()
{
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    openClass();
    m_window->showView(ClassWindow::View::ByRun);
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
    m_window->showView(ClassWindow::View::ByRun);
    auto* chooser = m_window->findChild<QComboBox*>(QStringLiteral("sortChooser"));
    QVERIFY(chooser);
    QCOMPARE(chooser->currentText(), QStringLiteral("名前（昇順）"));
    chooser->setFocus();
    // The last choice: the rate, highest first.
    QTest::keyClick(chooser, Qt::Key_End);
    QCOMPARE(chooser->currentText(), QStringLiteral("正答率（降順）"));
    QCOMPARE(columnTexts(*m_window->sortedRuns(), 0), (QStringList{"ren", "aoi", "daichi", "yui/kekka"}));
    QTest::keyClick(chooser, Qt::Key_Up);
    QCOMPARE(columnTexts(*m_window->sortedRuns(), 0), (QStringList{"yui/kekka", "daichi", "aoi", "ren"}));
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
    QCOMPARE(columnTexts(*m_window->sortedPupils(), 0), (QStringList{"aoi", "Daichi", "Ren"}));
    m_window->showView(ClassWindow::View::ByRun);
    QCOMPARE(columnTexts(*m_window->sortedRuns(), 0), (QStringList{"aoi", "Daichi", "Ren"}));
}

void TestClassWindow::enterOpensPupilsProblems()
{
    openClass();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_window->showView(ClassWindow::View::ByRun);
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
    m_window->showView(ClassWindow::View::ByRun);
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
    QStringList labels;
    for (std::size_t k = 0; k < 9; ++k) {
        const double expected = answered[k] > 0 ? right[k] * 100.0 / answered[k] : 0.0;
        QCOMPARE(shares[static_cast<qsizetype>(k)], expected);
        // Each bar carries its rate with one decimal, as the table writes it
        // (halves rounded up), and its number of answers.
        QVERIFY(answered[k] > 0);
        const auto tenths = static_cast<int>((2000 * right[k] + answered[k]) / (2 * answered[k]));
        labels << QStringLiteral("%1.%2\n%3 問").arg(tenths / 10).arg(tenths % 10).arg(answered[k]);
    }
    QCOMPARE(m_window->chart()->barLabels(), labels);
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
    m_window = std::make_unique<ClassWindow>(charts);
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
        // A pupil's window names its own chart.
        QString trend;
        try {
            delete charts.makeTrendChart(nullptr);
        } catch (const AppError& error) {
            trend = QString::fromUtf8(error.what());
        }
        QVERIFY2(trend.startsWith(
                     QStringLiteral("授業ごとの正答率のグラフを表示できません。\n%1 を読み込めませんでした：")
                         .arg(module)),
                 qPrintable(trend));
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
    // Ten pupils of forty problems each: the problems of small divisors come
    // up often enough to be judged.
    std::vector<ClassRun> runs;
    for (int pupil = 0; pupil < 10; ++pupil)
        runs.push_back({QStringLiteral("p%1").arg(QChar(u'a' + pupil)),
                        playRun({9, 0, 0, 20 + pupil}, 40, [pupil](int k) { return (k + pupil) % 3 == 0; }),
                        nineOClock(pupil)});
    for (const ClassRun& run : runs)
        saveRun(m_elsewhere->path(), run.name, run.drill, run.saved);
    QSignalSpy shown(m_window.get(), &ClassWindow::shown);
    m_window->openPaths({m_elsewhere->path()});
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() > 0, kLookTimeout);

    // Each problem: the times it came up, went wrong, and who missed it.
    struct Count {
        int met = 0;
        int wrong = 0;
        std::set<QString> pupils;
    };
    std::map<std::pair<int, int>, Count> counts;
    for (const ClassRun& run : runs)
        for (const Problem& p : run.drill.answered()) {
            Count& count = counts[{p.divisor, p.dividend}];
            ++count.met;
            if (!p.answeredRight()) {
                ++count.wrong;
                count.pupils.insert(run.name);
            }
        }
    // Met at least five times, by the share gone wrong, ties by more wrong,
    // then divisor and dividend; ten, and those tying the tenth.
    std::vector<std::pair<std::pair<int, int>, Count>> ranked;
    for (const auto& entry : counts)
        if (entry.second.met >= ClassRecords::kLeastMet && entry.second.wrong > 0)
            ranked.push_back(entry);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        const long left = static_cast<long>(a.second.wrong) * b.second.met;
        const long right = static_cast<long>(b.second.wrong) * a.second.met;
        return left != right ? left > right : a.second.wrong > b.second.wrong;
    });
    std::size_t listed = std::min<std::size_t>(ranked.size(), ClassRecords::kHardShown);
    while (listed > 0 && listed < ranked.size()
           && static_cast<long>(ranked[listed].second.wrong) * ranked[listed - 1].second.met
                  == static_cast<long>(ranked[listed - 1].second.wrong) * ranked[listed].second.met)
        ++listed;
    QVERIFY(listed > 0);

    const QAbstractItemModel& hard = *m_window->hardProblems()->model();
    QCOMPARE(hard.rowCount(), static_cast<int>(listed));
    for (int row = 0; row < hard.rowCount(); ++row) {
        const auto& [problem, count] = ranked[static_cast<std::size_t>(row)];
        const auto [divisor, dividend] = problem;
        QStringList names;
        for (const QString& name : count.pupils)
            names << name;
        const int tenths = (2000 * count.wrong + count.met) / (2 * count.met);
        QCOMPARE(rowTexts(hard, row),
                 (QStringList{QStringLiteral("%1 ÷ %2").arg(dividend).arg(divisor),
                              QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10), QString::number(count.met),
                              QString::number(count.wrong), QStringLiteral("%1 人").arg(count.pupils.size()),
                              QStringLiteral("%1 あまり %2").arg(dividend / divisor).arg(dividend % divisor),
                              names.join(QStringLiteral("、"))}));
    }
    // The rule stands above the list, with the problems it leaves off.
    QString rule = QStringLiteral("5 回以上出た問題を、間違えた割合の高い順に並べています。");
    if (ranked.size() > listed)
        rule += QStringLiteral("ほか %1 問").arg(ranked.size() - listed);
    QCOMPARE(m_window->hardRule()->text(), rule);
}

void TestClassWindow::filesNotReadWithReasons()
{
    openClass();
    const QAbstractItemModel& refused = *m_window->refused()->model();
    QCOMPARE(refused.rowCount(), 2);
    QCOMPARE(columnTexts(refused, 0), (QStringList{"broken.csv", "empty.csv"}));
    QVERIFY(!refused.index(0, 1).data().toString().isEmpty());
    QVERIFY(!refused.index(1, 1).data().toString().isEmpty());
    // What is not read at all is listed apart, under its own caption.
    const QAbstractItemModel& skipped = *m_window->skipped()->model();
    QCOMPARE(rowTexts(skipped, 0),
             (QStringList{"notes.txt", "名前が「.csv」で終わらないので、ドリルの記録として読みません。"}));
    QCOMPARE(skipped.rowCount(), 1);
    QVERIFY(m_window->skipped()->isVisibleTo(m_window.get()));
    auto* skippedCaption = m_window->findChild<QLabel*>(QStringLiteral("skippedCaption"));
    QVERIFY(skippedCaption && skippedCaption->isVisibleTo(m_window.get()));
    QCOMPARE(skippedCaption->text(), QStringLiteral("読まなかったファイル(&U)"));
    QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("refusedCaption"))->text(),
             QStringLiteral("読めなかったファイル(&F)"));
    QVERIFY(!m_window->folderNote()->isVisibleTo(m_window.get()));
}

// A folder with no run of the drill says so in the table's place, with where
// the drill saves its runs, until the first run comes; a run refused is one
// that is there, and the list of refused files says why instead.
void TestClassWindow::folderWithoutRunsSaysSo_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("noted");
    QTest::addColumn<QStringList>("skipped");
    QTest::newRow("empty") << QStringList() << true << QStringList();
    QTest::newRow("a spreadsheet and notes")
        << QStringList{"成績.xlsx", "メモ.txt", ".hidden.csv"} << true << QStringList{"メモ.txt", "成績.xlsx"};
    QTest::newRow("runs two levels down") << QStringList{"1組/前/aoi.csv"} << true << QStringList{"1組/前"};
    QTest::newRow("a damaged run") << QStringList{"aoi.csv"} << false << QStringList();
}

void TestClassWindow::folderWithoutRunsSaysSo()
{
    QFETCH(QStringList, files);
    QFETCH(bool, noted);
    QFETCH(QStringList, skipped);
    const QString folder = m_elsewhere->path();
    for (const QString& name : files) {
        QVERIFY(QDir(folder).mkpath(QFileInfo(name).path()));
        QFile file(folder + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a run\r\n");
    }
    QLabel* note = m_window->folderNote();
    QVERIFY(!note->isVisibleTo(m_window.get()));
    QSignalSpy shown(m_window.get(), &ClassWindow::shown);
    m_window->openPaths({folder});
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() > 0, kLookTimeout);
    QCOMPARE(note->isVisibleTo(m_window.get()), noted);
    QCOMPARE(note->text(),
             QStringLiteral(
                 "このフォルダーにはドリルの記録がありません。\n"
                 "ドリルの記録は、児童がドリルの「ほぞん」で選んだフォルダーに、名前が「.csv」で終わるファイルと"
                 "して保存されます。はじめに選ばれているのは、ドリルを起動したフォルダー（メニューから起動した"
                 "ときは、児童のホームフォルダー）です。このフォルダーとその 1 段下のフォルダーにある記録を読む"
                 "ので、児童にここへ保存させるか、記録のあるフォルダーを開いてください。"));
    QCOMPARE(m_window->table()->accessibleDescription(), noted ? note->text() : QString());
    QCOMPARE(columnTexts(*m_window->skipped()->model(), 0), skipped);
    QCOMPARE(m_window->skipped()->isVisibleTo(m_window.get()), !skipped.isEmpty());

    // The first run saved: the note goes, the table shows it.
    saveRun(folder, QStringLiteral("sora"), playRun({9, 0, 0, 5}, 4, [](int k) { return k == 0; }), nineOClock(30));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->sortedRuns()->rowCount(), 1, kLookTimeout);
    QVERIFY(!note->isVisibleTo(m_window.get()));
    QCOMPARE(m_window->table()->accessibleDescription(), QString());
    // Opened again elsewhere, the note waits for the look.
    m_window->openPaths({m_folder->path() + QStringLiteral("/gone")});
    QVERIFY(!note->isVisibleTo(m_window.get()));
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
        m_window = std::make_unique<ClassWindow>(chartsHere(), nullptr);
    openClass();
    const QAbstractItemModel& table = *m_window->sortedRuns();
    const QList<qreal> before = m_window->chart()->shares();
    // A new pupil saves: every answer wrong, so the chart must move too.
    saveRun(m_folder->path(), QStringLiteral("sora"), playRun({9, 0, 0, 5}, 8, [](int) { return true; }),
            nineOClock(30));
    QTRY_COMPARE_WITH_TIMEOUT(table.rowCount(), 5, kLookTimeout);
    QCOMPARE(rowTexts(table, 2), (QStringList{"ren", "2026/12/01 09:20", "20", "20", "100.0"}));
    QCOMPARE(rowTexts(table, 3), (QStringList{"sora", "2026/12/01 09:30", "8", "0", "0.0"}));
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
    QCOMPARE(rowTexts(*m_window->sortedPupils(), 1).value(4), shownRate);
    const QString path = m_elsewhere->filePath(QStringLiteral("class.csv"));
    m_window->saveTable(path);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // In the order shown, CP932, every field quoted, CR LF.
    const std::string expected =
        utf8ToCp932("\"名前\",\"回数\",\"問題数\",\"正解数\",\"正答率\",\"最後の保存\",\"前回との差\"\r\n"
                    "\"ren\",\"1\",\"20\",\"20\",\"100.0\",\"2026/12/01 09:20\",\"\"\r\n"
                    "\"aoi\",\"1\",\"12\",\"10\",\"83.3\",\"2026/12/01 09:10\",\"\"\r\n"
                    "\"daichi\",\"1\",\"3\",\"2\",\"66.7\",\"2026/12/01 09:05\",\"\"\r\n"
                    "\"yui\",\"1\",\"5\",\"0\",\"0.0\",\"2026/12/01 09:00\",\"\"\r\n");
    QCOMPARE(saved.readAll(), QByteArray::fromStdString(expected));
}

void TestClassWindow::savedFormulaNamesAsText()
{
    // A pupil names the file a formula; aoi misses every problem the next
    // day, 83.3 points down.
    saveRun(m_folder->path(), QStringLiteral("=x+y"), playRun({9, 0, 0, 5}, 2, [](int) { return false; }),
            nineOClock(30));
    saveRun(m_folder->path(), QStringLiteral("aoi_1202"), playRun({9, 0, 0, 8}, 8, [](int) { return true; }),
            QDateTime(QDate(2026, 12, 2), QTime(9, 0)));
    openClass();
    const QString path = m_elsewhere->filePath(QStringLiteral("class.csv"));
    QCOMPARE(m_window->saveTable(path), QStringList());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = saved.readAll().split('\n');
    QCOMPARE(lines.size(), 7);
    // The name stays text in a spreadsheet; the change stays a number.
    QCOMPARE(lines[1], QByteArray("\"'=x+y\",\"1\",\"2\",\"2\",\"100.0\",\"2026/12/01 09:30\",\"\"\r"));
    QCOMPARE(lines[2], QByteArray("\"aoi\",\"2\",\"20\",\"10\",\"50.0\",\"2026/12/02 09:00\",\"-83.3\"\r"));
}

void TestClassWindow::columnsAsTheWorkbookHoldsThem()
{
    // What the saved workbook makes of each column: numbers, a time, text.
    using Kind = CellTableModel::ColumnKind;
    const auto kinds = [](const QAbstractItemModel& model) {
        QList<Kind> all;
        for (int column = 0; column < model.columnCount(); ++column)
            all << model.headerData(column, Qt::Horizontal, CellTableModel::kColumnKindRole).value<Kind>();
        return all;
    };
    QCOMPARE(kinds(*m_window->sortedPupils()), (QList<Kind>{Kind::Text, Kind::Number, Kind::Number, Kind::Number,
                                                            Kind::Number, Kind::Time, Kind::Number}));
    QCOMPARE(kinds(*m_window->sortedRuns()),
             (QList<Kind>{Kind::Text, Kind::Time, Kind::Number, Kind::Number, Kind::Number}));
}

void TestClassWindow::savedInTheFormChosen_data()
{
    QTest::addColumn<bool>("csvChosen");
    QTest::addColumn<QString>("typed");  // empty: the name offered kept
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("workbook");
    // The type chosen gives the name offered and a name typed without an
    // extension its own; an extension typed says the form itself.
    QTest::newRow("the name offered, as offered") << false << QString() << QStringLiteral(".xlsx") << true;
    QTest::newRow("the name offered, CSV chosen") << true << QString() << QStringLiteral(".csv") << false;
    QTest::newRow("Excel chosen, no extension")
        << false << QStringLiteral("4年1組") << QStringLiteral("4年1組.xlsx") << true;
    QTest::newRow("CSV chosen, no extension")
        << true << QStringLiteral("4年1組") << QStringLiteral("4年1組.csv") << false;
    QTest::newRow("Excel chosen, .csv typed")
        << false << QStringLiteral("4年1組.csv") << QStringLiteral("4年1組.csv") << false;
    QTest::newRow("CSV chosen, .xlsx typed")
        << true << QStringLiteral("4年1組.xlsx") << QStringLiteral("4年1組.xlsx") << true;
    QTest::newRow("CSV chosen, another extension")
        << true << QStringLiteral("4年1組.txt") << QStringLiteral("4年1組.txt") << false;
}

void TestClassWindow::savedInTheFormChosen()
{
    QFETCH(bool, csvChosen);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, workbook);
    // A pupil's name with a kanji CP932 has no code for.
    saveRun(m_folder->path(), QStringLiteral("𠮷田"), playRun({9, 0, 0, 5}, 2, [](int) { return false; }),
            nineOClock(30));
    openClass();
    const QString className = QDir(m_folder->path()).dirName();
    if (typed.isEmpty())
        written.prepend(className);
    ModalWatcher watcher;
    watcher.closeMessageBoxes = true;
    QString offeredName;
    QString offeredType;
    ModalAnswer<QFileDialog> answer([&](QFileDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(name && types);
        offeredName = name->text();
        offeredType = types->currentText();
        // The type chosen by keyboard, as the teacher chooses it.
        if (csvChosen) {
            types->setFocus();
            QTest::keyClick(types, Qt::Key_Down);
        }
        // In the dialog's own folder, here the test's.
        dialog->setDirectory(m_elsewhere->path());
        if (!typed.isEmpty())
            name->setText(typed);
        QTest::keyClick(name, Qt::Key_Return);
    });
    auto* save = m_window->findChild<QPushButton*>(QStringLiteral("saveButton"));
    QVERIFY(save);
    save->click();
    QVERIFY(answer.answered());
    // The class folder's name is offered, as an Excel workbook.
    QCOMPARE(offeredName, className + QStringLiteral(".xlsx"));
    QCOMPARE(offeredType, TeacherWords::kExcelFilter);
    QCOMPARE(QDir(m_elsewhere->path()).entryList(QDir::Files), QStringList{written});
    QFile saved(m_elsewhere->filePath(written));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    if (workbook) {
        QVERIFY(bytes.startsWith("PK\x03\x04"));
        // The workbook keeps the name whole: nothing to say.
        QCOMPARE(watcher.messageTexts(), QStringList());
    } else {
        QVERIFY(bytes.startsWith(QByteArray::fromStdString(utf8ToCp932("\"名前\",\"回数\","))));
        QVERIFY(bytes.contains(QByteArray::fromStdString(utf8ToCp932("\"?田\","))));
        // The teacher is told which name lost a character, and how to keep it.
        QCOMPARE(watcher.messageTexts(),
                 QStringList{TeacherWords::kCsvLostCharactersText.arg(QStringLiteral("𠮷田"))});
    }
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
    // The class by its folder's name, the period and the pupils.
    QVERIFY(printed(QStringLiteral("クラス：") + QDir(m_folder->path()).dirName()));
    QVERIFY(printed(QStringLiteral("授業日：すべての日")));
    QVERIFY(printed(QStringLiteral("児童 4人")));
    // Every pupil, in the window's order.
    qsizetype above = -1;
    for (const QString& row :
         {QStringLiteral("ren 1 20 20 100.0 2026/12/01 09:20"), QStringLiteral("aoi 1 12 10 83.3 2026/12/01 09:10"),
          QStringLiteral("daichi 1 3 2 66.7 2026/12/01 09:05"), QStringLiteral("yui 1 5 0 0.0 2026/12/01 09:00")}) {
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
    // The hard problems' rule; too few answers here for any to be judged.
    QVERIFY(printed(QStringLiteral("5 回以上出た問題を、間違えた割合の高い順に並べています。")));
    QCOMPARE(m_window->hardProblems()->model()->rowCount(), 0);
}

void TestClassWindow::numbersRightOnPaper()
{
    if (const QString missing = missingPopplerTool(); !missing.isEmpty())
        QSKIP(qPrintable(missing + QStringLiteral(" is not installed")));
    openClass();
    const QString pdf = m_elsewhere->filePath(QStringLiteral("sheet.pdf"));
    m_window->printSheet(*pdfPrinterAt(pdf)());
    const QList<PrintedWord> words = printedWords(pdf);
    // Each pupil's row: the name, the runs, the answers, the right ones, the
    // rate. Numbers of one, two and three places end at one edge, as on the
    // screen; the names begin at one.
    QList<QList<PrintedWord>> rows;
    for (const QString& pupil :
         {QStringLiteral("aoi"), QStringLiteral("daichi"), QStringLiteral("ren"), QStringLiteral("yui")}) {
        rows << lineOf(words, pupil);
        QVERIFY2(rows.constLast().size() >= 5, qPrintable(pupil));
    }
    for (int column = 0; column < 5; ++column) {
        const PrintedWord& top = rows.constFirst().at(column);
        for (const QList<PrintedWord>& row : rows) {
            const double edge = column == 0 ? row.at(column).left - top.left : row.at(column).right - top.right;
            QVERIFY2(
                std::abs(edge) <= 0.5,
                qPrintable(
                    QStringLiteral("%1 in column %2 is %3 pt off").arg(row.at(column).text).arg(column).arg(edge)));
        }
    }
    // Their left edges differ, or the check above says nothing: 12, 3, 20, 5.
    QVERIFY(std::abs(rows.at(0).at(2).left - rows.at(1).at(2).left) > 1);
}

void TestClassWindow::divisorWithNoAnswerHasNoRate()
{
    if (const QString missing = missingPopplerTool(); !missing.isEmpty())
        QSKIP(qPrintable(missing + QStringLiteral(" is not installed")));
    // One pupil, one problem: one divisor answered, eight with nothing.
    const Drill run = playRun({9, 0, 0, 1}, 1, [](int) { return false; });
    const int divisor = run.answered().front().divisor;
    saveRun(m_elsewhere->path(), QStringLiteral("aoi"), run, nineOClock(10));
    QSignalSpy shown(m_window.get(), &ClassWindow::shown);
    m_window->openPaths({m_elsewhere->path()});
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() > 0, kLookTimeout);
    const QString pdf = m_elsewhere->filePath(QStringLiteral("sheet.pdf"));
    m_window->printSheet(*pdfPrinterAt(pdf)());
    const QStringList lines = sheetLines(pdf);
    QStringList shares;
    for (int k = 1; k <= 9; ++k)
        shares << (k == divisor ? QStringLiteral("わる数 %1：100.0 %（1 問）").arg(k)
                                : QStringLiteral("わる数 %1：なし（0 問）").arg(k));
    for (const QString& share : shares)
        QVERIFY2(lines.contains(withoutSpaces(share)), qPrintable(share + u'\n' + lines.join(u'\n')));
    // A screen reader hears the bars in the same words.
    QCOMPARE(m_window->chart()->widget()->accessibleDescription().split(QStringLiteral("、")), shares);
}

void TestClassWindow::tabReachesEveryControl()
{
    openClass();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_window->findChild<QPushButton*>(QStringLiteral("openButton"))->setFocus();
    QStringList reached{QApplication::focusWidget()->objectName()};
    for (int k = 0; k < 10; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    // The list of who has not saved only with a day chosen.
    QCOMPARE(reached,
             (QStringList{"openButton", "printButton", "saveButton", "lessonChooser", "viewChooser", "sortChooser",
                          "classTable", "missedTable", "refusedTable", "skippedTable", "openButton"}));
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

void TestClassWindow::folderGoneFiguresStay_data()
{
    QTest::addColumn<bool>("removed");
    QTest::newRow("renamed (a stick pulled, a share gone)") << false;
    QTest::newRow("taken away, and made again from copies") << true;
}

void TestClassWindow::folderGoneFiguresStay()
{
    QFETCH(bool, removed);
    m_window->watchedFolder()->setClock(nineFortyOne);
    openClass();
    QLabel* bar = m_window->folderBar();
    QVERIFY(bar->isHidden());
    const QString opened = m_folder->path();
    const QString away = m_elsewhere->filePath(QStringLiteral("away"));
    QVERIFY(QDir().rename(opened, removed ? away : opened + QStringLiteral("-moved")));
    const QString said = QStringLiteral("フォルダーが見つかりません。USBメモリーを抜きましたか？表示している記録は "
                                        "09:41 の時点のものです。%1 が戻ると読み直します。")
                             .arg(QDir::toNativeSeparators(opened));
    QTRY_COMPARE_WITH_TIMEOUT(bar->text(), said, kLookTimeout);
    QVERIFY(!bar->isHidden());
    // The figures stay, as they were read.
    QCOMPARE(m_window->sortedRuns()->rowCount(), 4);
    QCOMPARE(m_window->refused()->model()->rowCount(), 2);
    QVERIFY(m_window->chart());
    // Back, with a run saved meanwhile: read again.
    if (removed) {
        QVERIFY(QDir().mkpath(opened));
        for (const QString& path : QDir(away).entryList(QDir::Files))
            QVERIFY(QFile::copy(away + u'/' + path, opened + u'/' + path));
        QVERIFY(QDir().mkpath(opened + QStringLiteral("/yui")));
        QVERIFY(QFile::copy(away + QStringLiteral("/yui/kekka.csv"), opened + QStringLiteral("/yui/kekka.csv")));
    } else {
        QVERIFY(QDir().rename(opened + QStringLiteral("-moved"), opened));
    }
    saveRun(opened, QStringLiteral("sora"), playRun({9, 0, 0, 5}, 8, [](int) { return true; }), nineOClock(30));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->sortedRuns()->rowCount(), 5, kLookTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(bar->isHidden(), kLookTimeout);
    QCOMPARE(rowTexts(*m_window->sortedRuns(), 3), (QStringList{"sora", "2026/12/01 09:30", "8", "0", "0.0"}));
    QCOMPARE(m_window->refused()->model()->rowCount(), 2);
}

void TestClassWindow::openedNotThereIsSaid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("barShown");
    QTest::addColumn<QStringList>("refusedNames");
    QTest::newRow("a folder not there") << QStringLiteral("no/such/folder") << true << QStringList{};
    QTest::newRow("a run file not there") << QStringLiteral("aoi.csv") << true << QStringList{};
    // Said in the files not read, by its name.
    QTest::newRow("a file that is not a run")
        << QStringLiteral("notes.txt") << false << QStringList{QStringLiteral("notes.txt")};
}

void TestClassWindow::openedNotThereIsSaid()
{
    QFETCH(QString, name);
    QFETCH(bool, barShown);
    QFETCH(QStringList, refusedNames);
    const QString path = (name == QStringLiteral("notes.txt") ? m_folder.get() : m_elsewhere.get())->filePath(name);
    QSignalSpy shown(m_window.get(), &ClassWindow::shown);
    m_window->openPaths({path});
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() > 0, kLookTimeout);
    QLabel* bar = m_window->folderBar();
    QCOMPARE(!bar->isHidden(), barShown);
    if (barShown)
        QCOMPARE(bar->text(), QStringLiteral("フォルダーが見つかりません。%1 があるか確かめてください。")
                                  .arg(QDir::toNativeSeparators(path)));
    const QAbstractItemModel& refused = *m_window->refused()->model();
    QCOMPARE(columnTexts(refused, 0).size(), refusedNames.size());
    for (int row = 0; row < refused.rowCount(); ++row) {
        QVERIFY(columnTexts(refused, 0).at(row).endsWith(refusedNames.at(row)));
        QVERIFY(!refused.index(row, 1).data().toString().isEmpty());
    }
    QCOMPARE(m_window->sortedRuns()->rowCount(), 0);
    // For as long as it lasts: the next looks say it again.
    const int looks = shown.count();
    QSignalSpy begun(m_window->watchedFolder(), &WatchedFolder::lookBegun);
    QTRY_VERIFY_WITH_TIMEOUT(begun.count() >= 2, kLookTimeout);
    QCOMPARE(!bar->isHidden(), barShown);
    QCOMPARE(refused.rowCount(), refusedNames.size());
    QCOMPARE(shown.count(), looks);
}

void TestClassWindow::lookNotAnsweringIsSaid_data()
{
    QTest::addColumn<int>("noAnswerMs");
    QTest::addColumn<QString>("said");
    QTest::newRow("a long look") << 3600000
                                 << QStringLiteral(
                                        "フォルダーを読んでいます。時間がかかっています。しばらくお待ちください。");
    QTest::newRow("no answer") << 300
                               << QStringLiteral(
                                      "フォルダーが応答しません。表示している記録は 09:41 の時点のものです。"
                                      "ネットワークやサーバーの具合を確かめてください。応答があれば読み直します。");
}

void TestClassWindow::lookNotAnsweringIsSaid()
{
    QFETCH(int, noAnswerMs);
    QFETCH(QString, said);
    WatchedFolder* folder = m_window->watchedFolder();
    folder->setClock(nineFortyOne);
    openClass();
    const auto gate = std::make_shared<Gate>();
    folder->setLooker(heldAt(gate));
    folder->setPatience(std::chrono::milliseconds(100), std::chrono::milliseconds(noAnswerMs));
    // A run saved: the look that comes for it hangs, and the window stays
    // as it was.
    saveRun(m_folder->path(), QStringLiteral("sora"), playRun({9, 0, 0, 5}, 8, [](int) { return true; }),
            nineOClock(30));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->folderBar()->text(), said, kLookTimeout);
    QVERIFY(!m_window->folderBar()->isHidden());
    QCOMPARE(gate->waitingNow(), 1);
    QCOMPARE(m_window->sortedRuns()->rowCount(), 4);
    // The answer comes: the bar goes, and the run shows.
    gate->open();
    QTRY_COMPARE_WITH_TIMEOUT(m_window->sortedRuns()->rowCount(), 5, kLookTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->folderBar()->isHidden(), kLookTimeout);
}

void TestClassWindow::runWrittenOverInPlaceAppears()
{
    // No change events, and the folder's own times stay as they were: only
    // the looks that list every file again find it.
    m_window = std::make_unique<ClassWindow>(chartsHere(), nullptr);
    openClass();
    const QAbstractItemModel& table = *m_window->sortedRuns();
    const QString path = m_folder->filePath(QStringLiteral("daichi.csv"));
    const QString written = saveRun(m_elsewhere->path(), QStringLiteral("daichi"),
                                    playRun({9, 0, 0, 2}, 6, [](int) { return false; }), nineOClock(40));
    QFile source(written);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    const FolderState before = folderState(m_folder->path());
    QFile over(path);
    QVERIFY(over.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(over.write(bytes), bytes.size());
    QVERIFY(over.flush());
    QVERIFY(over.setFileTime(nineOClock(40), QFileDevice::FileModificationTime));
    over.close();
    QCOMPARE(folderState(m_folder->path()).size(), before.size());
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(table, 1), (QStringList{"daichi", "2026/12/01 09:40", "6", "6", "100.0"}),
                              kLookTimeout);
}

void TestClassWindow::closesWhileALookHangs()
{
    openClass();
    const auto gate = std::make_shared<Gate>();
    m_window->watchedFolder()->setLooker(heldAt(gate));
    saveRun(m_folder->path(), QStringLiteral("sora"), playRun({9, 0, 0, 5}, 8, [](int) { return true; }),
            nineOClock(30));
    QTRY_COMPARE_WITH_TIMEOUT(gate->waitingNow(), 1, kLookTimeout);
    // Closed without waiting for the look: were it waited for, this would
    // not return before the gate opens below.
    m_window.reset();
    QCOMPARE(gate->waitingNow(), 1);
    // What the look finds now goes nowhere.
    gate->open();
    QTRY_COMPARE_WITH_TIMEOUT(gate->waitingNow(), 0, kLookTimeout);
}

void TestClassWindow::endsWhileALookHangs()
{
    openClass();
    // Never opened: the program ends with the look still held.
    const auto gate = std::make_shared<Gate>();
    m_window->watchedFolder()->setLooker(heldAt(gate));
    saveRun(m_folder->path(), QStringLiteral("sora"), playRun({9, 0, 0, 5}, 8, [](int) { return true; }),
            nineOClock(30));
    QTRY_COMPARE_WITH_TIMEOUT(gate->waitingNow(), 1, kLookTimeout);
}

}  // namespace mokupita

QTEST_MAIN(mokupita::TestClassWindow)
#include "tst_class_window.moc"
