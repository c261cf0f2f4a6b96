// SPDX-License-Identifier: GPL-3.0-or-later
// The class records fed as the window feeds them, one look at the folder
// after another: a year of 35 pupils in both of its forms, row by row, day by
// day and problem by problem against a count of its own from the files'
// bytes; the hard problems' ties at the cut; a pupil's rate as the drill
// rounds it; who has not saved on a day; the days, a day gone and a run
// arriving on the day shown; names of one pupil and of two, a pupil of 300
// files, odd file times and a file saved again; the change from the previous
// lesson; the models kept whole through every change; a period shown before
// a change as a fresh reading shows it; and the saved table's "." under a
// desktop that writes ",".
#include "YearFolderMaker.h"
#include "teacher/ClassRecords.h"
#include "teacher/ClassTableModel.h"
#include "teacher/FolderLook.h"
#include "teacher/HardProblemsModel.h"
#include "teacher/PupilTableModel.h"
#include "teacher/RefusedFilesModel.h"
#include "teacher/TeacherWords.h"
#include "tests/support/ClassFolderMaker.h"
#include "tests/support/FileSystemLimits.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

Q_DECLARE_METATYPE(mokupita::YearForm)
namespace mokupita {
enum class WhileKept;
}
Q_DECLARE_METATYPE(mokupita::WhileKept)

namespace mokupita {

namespace {

// Looks at one folder as the window does: the first look fresh, each later
// one against what the one before saw.
class FolderLooker {
public:
    FolderLooker(ClassRecords& records, const QString& folder) : m_records(records), m_folder(folder.toStdString())
    {
        m_records.setOpened({folder});
    }
    void look()
    {
        FolderLook look = lookAt({m_folder}, m_seen, [](std::size_t, std::size_t) { return true; });
        m_seen = look.seen;
        m_records.takeLook(look, m_fresh);
        m_fresh = false;
    }

private:
    ClassRecords& m_records;
    std::filesystem::path m_folder;
    SeenFiles m_seen;
    bool m_fresh = true;
};

// A run of `answered` problems, the first `right` of them answered right,
// saved as `name` at `saved`. Runs drawn from one time of day are the same
// problems in the same order.
void saveAnswers(const QString& folder, const QString& name, int answered, int right, const QDateTime& saved,
                 TimeOfDay drawnAt = {10, 0, 0, 0})
{
    saveRun(folder, name, playRun(drawnAt, answered, [right](int k) { return k > right; }), saved);
}

// Six pupils of a small class.
const QStringList kSix{QStringLiteral("あおき"),   QStringLiteral("いとう"), QStringLiteral("うえの"),
                       QStringLiteral("えんどう"), QStringLiteral("おかだ"), QStringLiteral("かとう")};

QDateTime at(QDate day, int minute = 0)
{
    return QDateTime(day, QTime(10, 30).addSecs(60 * minute));
}

// The rate as the drill writes it, worked out apart from the program's own
// writing of it: the shortest decimal that reads back as the single-precision
// value (found by printf and strtof), rounded at the tenths, halves up.
QString rateOf(std::int64_t right, std::int64_t answered)
{
    const auto rate = static_cast<float>(static_cast<double>(right) / static_cast<double>(answered) * 100.0);
    char digits[32];
    int precision = 1;
    for (; precision < 9; ++precision) {
        std::snprintf(digits, sizeof digits, "%.*e", precision - 1, static_cast<double>(rate));
        if (std::strtof(digits, nullptr) == rate)
            break;
    }
    const std::string text(digits);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    const long long value = std::stoll(mantissa);
    // value × 10^shift is the rate in tenths.
    int shift = std::stoi(text.substr(e + 1)) - (precision - 1) + 1;
    long long tenths = value;
    if (shift >= 0) {
        while (shift-- > 0)
            tenths *= 10;
    } else {
        long long unit = 1;
        while (shift++ < 0)
            unit *= 10;
        tenths = value / unit + ((value % unit) * 2 >= unit ? 1 : 0);
    }
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

QString cell(const QAbstractItemModel* model, int row, int column, int role = Qt::DisplayRole)
{
    return model->data(model->index(row, column), role).toString();
}

// The class table as the teacher reads it: a pupil's cells by name, from the
// name to the last saved.
std::map<QString, QStringList> pupilTable(const ClassRecords& records)
{
    std::map<QString, QStringList> table;
    const PupilTableModel* pupils = records.pupils();
    for (int row = 0; row < pupils->rowCount(); ++row) {
        QStringList cells;
        for (int column = PupilTableModel::RunsColumn; column <= PupilTableModel::LastSavedColumn; ++column)
            cells << cell(pupils, row, column);
        table[cell(pupils, row, PupilTableModel::PupilColumn)] = cells;
    }
    return table;
}

// Every cell of a model as shown, row by row.
QList<QStringList> modelTexts(const QAbstractItemModel* model)
{
    QList<QStringList> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << cell(model, row, column);
        rows << cells;
    }
    return rows;
}

// Everything the records show of the period shown: the tables, the answers
// to each divisor, the hard problems left off and who has not saved.
QList<QStringList> periodTexts(const ClassRecords& records)
{
    QList<QStringList> texts =
        modelTexts(records.pupils()) + modelTexts(records.runs()) + modelTexts(records.hardProblems());
    QStringList tallies;
    for (const DivisorTally& tally : records.tallies())
        tallies << QStringLiteral("%1: %2/%3").arg(tally.divisor).arg(tally.right).arg(tally.answered);
    texts << tallies << QStringList{QString::number(records.hardLeftOff())} << records.missing()->stringList();
    return texts;
}

QStringList pupilNames(const ClassRecords& records)
{
    QStringList names;
    for (int row = 0; row < records.pupils()->rowCount(); ++row)
        names << cell(records.pupils(), row, PupilTableModel::PupilColumn);
    return names;
}

// What the count makes of the class table's rows.
std::map<QString, QStringList> countedTable(const YearTally& tally)
{
    std::map<QString, QStringList> table;
    for (const auto& [pupil, year] : tally.pupils)
        table[QString::fromStdString(pupil)] = QStringList{
            QString::number(year.runs), QString::number(year.problems), QString::number(year.right),
            rateOf(year.right, year.problems),
            QDateTime::fromSecsSinceEpoch(*year.savedAt.rbegin()).toString(TeacherWords::kSavedTimeFormat)};
    return table;
}

// One problem as the count has it.
struct CountedProblem {
    int dividend = 0;
    int divisor = 0;
    ProblemYear year;
};

// `a` goes wrong in a larger share of the times it came up than `b`.
bool moreOftenWrong(const ProblemYear& a, const ProblemYear& b)
{
    return static_cast<std::int64_t>(a.wrong) * b.met > static_cast<std::int64_t>(b.wrong) * a.met;
}

}  // namespace

class TestClassRecords : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void aYearRowByRowAgainstItsCount_data();
    void aYearRowByRowAgainstItsCount();
    void tiesAtTheCutAreShown();
    void aPupilsRateAsTheDrillRoundsIt_data();
    void aPupilsRateAsTheDrillRoundsIt();
    void whoHasNotSaved();
    void aDayGoneShowsTheWholeFolder();
    void aRunOfTheDayShownJoinsIt_data();
    void aRunOfTheDayShownJoinsIt();
    void namesOfOnePupilAndOfTwo_data();
    void namesOfOnePupilAndOfTwo();
    void oddFileTimesHaveDaysOfTheirOwn_data();
    void oddFileTimesHaveDaysOfTheirOwn();
    void aFileSavedAgainReplacesItsRun_data();
    void aFileSavedAgainReplacesItsRun();
    void changeFromThePreviousLesson_data();
    void changeFromThePreviousLesson();
    void modelsStayWholeThroughEveryChange();
    void aPeriodShownBeforeFollowsAChange_data();
    void aPeriodShownBeforeFollowsAChange();
    void savedTableTextKeepsThePoint_data();
    void savedTableTextKeepsThePoint();
    void skippedApartFromRefused();
    void lockedFolderByItsOwnName_data();
    void lockedFolderByItsOwnName();
    void aRunBeingSavedKeepsItsFigures_data();
    void aRunBeingSavedKeepsItsFigures();
    void theRunsTableChangesInPlace();

private:
    struct Year {
        QTemporaryDir folder;
        std::optional<YearFolder> made;
        std::unique_ptr<ClassRecords> records;
    };
    std::map<YearForm, std::unique_ptr<Year>> m_years;
};

void TestClassRecords::initTestCase()
{
    // A school's clock in Japan, where the first hours of 1970 come before
    // the epoch.
    qputenv("TZ", "JST-9");
    tzset();
    QCOMPARE(QDateTime(QDate(1970, 1, 1), QTime(9, 0)).toSecsSinceEpoch(), 0);
    QLocale::setDefault(QLocale::c());

    for (const YearForm form : {YearForm::FolderPerPupil, YearForm::Flat}) {
        auto year = std::make_unique<Year>();
        QVERIFY(year->folder.isValid());
        year->made = makeYearFolder(year->folder.path().toStdString(), form);
        QVERIFY(year->made.has_value());
        year->records = std::make_unique<ClassRecords>();
        FolderLooker(*year->records, year->folder.path()).look();
        m_years[form] = std::move(year);
    }
}

void TestClassRecords::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestClassRecords::aYearRowByRowAgainstItsCount_data()
{
    QTest::addColumn<YearForm>("form");
    QTest::addColumn<QDate>("day");
    QTest::newRow("a folder per pupil, the whole year") << YearForm::FolderPerPupil << QDate();
    QTest::newRow("a folder per pupil, the first lesson") << YearForm::FolderPerPupil << QDate(2025, 4, 15);
    QTest::newRow("flat, a lesson in the autumn") << YearForm::Flat << QDate(2025, 10, 14);
    QTest::newRow("flat, the whole year after a lesson") << YearForm::Flat << QDate();
    QTest::newRow("flat, the last lesson") << YearForm::Flat << QDate(2026, 2, 17);
}

// Every pupil's row, the class's answers to each divisor, the runs and the
// hard problems of the period are what a count of the files' bytes makes of
// them, each file given to the pupil it was written for. A day is counted
// from a folder of that day's files alone.
void TestClassRecords::aYearRowByRowAgainstItsCount()
{
    QFETCH(YearForm, form);
    QFETCH(QDate, day);
    Year& year = *m_years.at(form);
    ClassRecords& records = *year.records;
    const std::filesystem::path folder = year.folder.path().toStdString();

    std::vector<QDate> lessons = yearLessonDays();
    QCOMPARE(records.days(), QList<QDate>(lessons.rbegin(), lessons.rend()));
    records.showDay(day);
    QCOMPARE(records.dayShown(), day);

    std::map<std::string, std::string> writtenFor;
    for (const YearRun& run : year.made->runs)
        writtenFor[run.relative.generic_string()] = run.pupil;
    QTemporaryDir dayFolder;
    QVERIFY(dayFolder.isValid());
    std::filesystem::path counted = folder;
    if (day.isValid()) {
        counted = dayFolder.path().toStdString();
        for (const YearRun& run : year.made->runs) {
            struct stat st {};
            QCOMPARE(stat((folder / run.relative).c_str(), &st), 0);
            if (QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec).date() != day)
                continue;
            std::filesystem::create_directories((counted / run.relative).parent_path());
            std::filesystem::create_hard_link(folder / run.relative, counted / run.relative);
        }
    }
    const CountedYear count = countYearFolder(counted, [&writtenFor](const std::filesystem::path& relative) {
        return writtenFor.at(relative.generic_string());
    });
    QVERIFY2(count.faults.empty(), count.faults.empty() ? "" : count.faults.front().c_str());
    QCOMPARE(count.tally.pupils.size(), kYearPupils.size());

    QCOMPARE(records.pupilsKnown(), 35);
    QCOMPARE(records.pupilsShown(), 35);
    QCOMPARE(records.missing()->rowCount(), 0);
    QCOMPARE(pupilTable(records), countedTable(count.tally));
    int runs = 0;
    for (const auto& [pupil, counts] : count.tally.pupils)
        runs += counts.runs;
    QCOMPARE(records.runs()->rowCount(), runs);

    std::vector<DivisorTally> tallies(9);
    for (int divisor = 1; divisor <= 9; ++divisor)
        tallies[static_cast<std::size_t>(divisor - 1)].divisor = divisor;
    std::vector<CountedProblem> ranked;
    const ProblemYear* hardest = nullptr;
    for (const auto& [problem, counts] : count.tally.problems) {
        DivisorTally& tally = tallies.at(static_cast<std::size_t>(problem.second - 1));
        tally.answered += counts.met;
        tally.right += counts.met - counts.wrong;
        if (counts.met < ClassRecords::kLeastMet || counts.wrong == 0)
            continue;
        ranked.push_back({problem.first, problem.second, counts});
        if (hardest == nullptr || moreOftenWrong(counts, *hardest))
            hardest = &counts;
    }
    QCOMPARE(records.tallies().size(), tallies.size());
    for (std::size_t k = 0; k < tallies.size(); ++k) {
        QCOMPARE(records.tallies()[k].divisor, tallies[k].divisor);
        QCOMPARE(records.tallies()[k].answered, tallies[k].answered);
        QCOMPARE(records.tallies()[k].right, tallies[k].right);
    }

    // Largest share first; then more wrong answers, the divisor, the dividend.
    std::sort(ranked.begin(), ranked.end(), [](const CountedProblem& a, const CountedProblem& b) {
        if (moreOftenWrong(a.year, b.year) || moreOftenWrong(b.year, a.year))
            return moreOftenWrong(a.year, b.year);
        return std::tie(b.year.wrong, a.divisor, a.dividend) < std::tie(a.year.wrong, b.divisor, b.dividend);
    });
    std::size_t shown = std::min(ClassRecords::kHardShown, ranked.size());
    while (shown < ranked.size() && !moreOftenWrong(ranked[shown - 1].year, ranked[shown].year))
        ++shown;
    QVERIFY(shown > 0);
    const HardProblemsModel* hard = records.hardProblems();
    QCOMPARE(hard->rowCount(), static_cast<int>(shown));
    QCOMPARE(records.hardLeftOff(), static_cast<int>(ranked.size() - shown));
    // The hardest of the problems met often enough comes first.
    QVERIFY(!moreOftenWrong(*hardest, ranked.front().year));
    QVERIFY(hard->problem(0).wrong * hardest->met == hardest->wrong * hard->problem(0).met);
    for (int row = 0; row < hard->rowCount(); ++row) {
        const CountedProblem& expected = ranked[static_cast<std::size_t>(row)];
        const ProblemYear& counts = expected.year;
        QStringList pupils;
        for (const std::string& pupil : counts.missedBy)
            pupils << QString::fromStdString(pupil);
        QStringList listed = cell(hard, row, HardProblemsModel::PupilsColumn).split(TeacherWords::kNameSeparator);
        listed.sort();
        pupils.sort();
        const QStringList cells{cell(hard, row, HardProblemsModel::ProblemColumn),
                                cell(hard, row, HardProblemsModel::ShareColumn),
                                cell(hard, row, HardProblemsModel::MetColumn),
                                cell(hard, row, HardProblemsModel::WrongColumn),
                                cell(hard, row, HardProblemsModel::PupilCountColumn)};
        const QStringList countedCells{TeacherWords::kProblemText.arg(expected.dividend).arg(expected.divisor),
                                       rateOf(counts.wrong, counts.met), QString::number(counts.met),
                                       QString::number(counts.wrong),
                                       TeacherWords::kPupilCountText.arg(counts.missedBy.size())};
        QCOMPARE(cells, countedCells);
        QCOMPARE(listed, pupils);
    }
}

// The hard problems' list ends after any that tie the last of the first
// ten; a problem missed every time but met too seldom is not among them.
void TestClassRecords::tiesAtTheCutAreShown()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Five runs of the same 14 problems; the first two pupils missed each of
    // the first 11, the first pupil the 12th and 13th too; the last pupil
    // stopped before the 14th, which the others all missed.
    for (int pupil = 0; pupil < 5; ++pupil) {
        const auto wrong = [pupil](int k) { return k == 14 || (k <= 11 && pupil < 2) || pupil == 0; };
        saveRun(folder.path(), kSix[pupil], playRun({10, 0, 0, 0}, pupil == 4 ? 13 : 14, wrong),
                at(QDate(2026, 6, 2), pupil));
    }
    ClassRecords records;
    FolderLooker(records, folder.path()).look();

    const HardProblemsModel* hard = records.hardProblems();
    QCOMPARE(hard->rowCount(), 11);
    QCOMPARE(records.hardLeftOff(), 2);
    const QString bothPupils = kSix[0] + TeacherWords::kNameSeparator + kSix[1];
    for (int row = 0; row < hard->rowCount(); ++row) {
        QCOMPARE(cell(hard, row, HardProblemsModel::MetColumn), QStringLiteral("5"));
        QCOMPARE(cell(hard, row, HardProblemsModel::WrongColumn), QStringLiteral("2"));
        QCOMPARE(cell(hard, row, HardProblemsModel::PupilsColumn), bothPupils);
        if (row > 0) {
            // Of equal shares and wrong answers: by divisor, then dividend.
            const HardProblem& before = hard->problem(row - 1);
            const HardProblem& problem = hard->problem(row);
            QVERIFY(std::tie(before.divisor, before.dividend) < std::tie(problem.divisor, problem.dividend));
        }
    }
}

void TestClassRecords::aPupilsRateAsTheDrillRoundsIt_data()
{
    QTest::addColumn<QList<int>>("answered");  // run by run
    QTest::addColumn<QList<int>>("right");
    QTest::addColumn<QString>("rate");
    QTest::newRow("a half, away from zero") << QList<int>{16} << QList<int>{1} << QStringLiteral("6.3");
    QTest::newRow("two thirds") << QList<int>{3} << QList<int>{2} << QStringLiteral("66.7");
    QTest::newRow("all right") << QList<int>{7} << QList<int>{7} << QStringLiteral("100.0");
    QTest::newRow("none right") << QList<int>{5} << QList<int>{0} << QStringLiteral("0.0");
    // 1 of 16 answers, not the mean of 25.0 and 0.0.
    QTest::newRow("of the answers of every run") << QList<int>{4, 12} << QList<int>{1, 0} << QStringLiteral("6.3");
    // 23 of 2,000 is 1.15, a single-precision 1.1499999762 whose digits
    // read 1.15: a half, where printf would see less than one.
    QTest::newRow("a half in the float's digits")
        << QList<int>{500, 500, 500, 500} << QList<int>{23, 0, 0, 0} << QStringLiteral("1.2");
    QTest::newRow("nothing answered") << QList<int>{0} << QList<int>{0} << TeacherWords::kNoRateText;
}

// A pupil's rate is of all the pupil's answers in the period, written as the
// drill writes a rate.
void TestClassRecords::aPupilsRateAsTheDrillRoundsIt()
{
    QFETCH(QList<int>, answered);
    QFETCH(QList<int>, right);
    QFETCH(QString, rate);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (qsizetype k = 0; k < answered.size(); ++k)
        saveAnswers(folder.path(), QStringLiteral("あおき/%1").arg(k), answered[k], right[k],
                    at(QDate(2026, 6, 2), int(k)));
    ClassRecords records;
    FolderLooker(records, folder.path()).look();
    QCOMPARE(records.runs()->rowCount(), static_cast<int>(answered.size()));
    QCOMPARE(cell(records.pupils(), 0, PupilTableModel::RateColumn), rate);
}

// A pupil with no run on the day shown is listed as not saved; the whole
// folder lists nobody.
void TestClassRecords::whoHasNotSaved()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDate first(2026, 6, 2);
    const QDate second(2026, 6, 9);
    for (const QString& name : {QStringLiteral("あおき"), QStringLiteral("いとう"), QStringLiteral("うえの")})
        saveAnswers(folder.path(), name + QStringLiteral("_0602"), 4, 3, at(first));
    saveAnswers(folder.path(), QStringLiteral("あおき_0609"), 4, 3, at(second));
    saveAnswers(folder.path(), QStringLiteral("うえの_0609"), 4, 3, at(second, 1));
    ClassRecords records;
    FolderLooker(records, folder.path()).look();

    records.showDay(second);
    QCOMPARE(records.missing()->stringList(), QStringList{QStringLiteral("いとう")});
    QCOMPARE(records.pupilsKnown(), 3);
    QCOMPARE(records.pupilsShown(), 2);
    records.showDay(first);
    QCOMPARE(records.missing()->stringList(), QStringList());
    QCOMPARE(records.pupilsShown(), 3);
    records.showDay(QDate());
    QCOMPARE(records.missing()->stringList(), QStringList());
    QCOMPARE(records.pupilsShown(), 3);
}

// The day shown loses its last file: the whole folder is shown, and the day
// is no longer offered.
void TestClassRecords::aDayGoneShowsTheWholeFolder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDate first(2026, 6, 2);
    const QDate second(2026, 6, 9);
    saveAnswers(folder.path(), QStringLiteral("あおき_0602"), 4, 3, at(first));
    saveAnswers(folder.path(), QStringLiteral("いとう_0602"), 5, 5, at(first));
    const QString gone = saveRun(folder.path(), QStringLiteral("あおき_0609"),
                                 playRun({10, 0, 0, 0}, 6, [](int) { return false; }), at(second));
    ClassRecords records;
    FolderLooker looker(records, folder.path());
    looker.look();
    QCOMPARE(records.days(), (QList<QDate>{second, first}));
    records.showDay(second);
    QCOMPARE(pupilNames(records), QStringList{QStringLiteral("あおき")});

    QSignalSpy daysChanged(&records, &ClassRecords::daysChanged);
    QVERIFY(QFile::remove(gone));
    looker.look();
    QCOMPARE(daysChanged.count(), 1);
    QCOMPARE(records.days(), QList<QDate>{first});
    QCOMPARE(records.dayShown(), QDate());
    QCOMPARE(pupilNames(records), (QStringList{QStringLiteral("あおき"), QStringLiteral("いとう")}));
    QCOMPARE(records.runs()->rowCount(), 2);
    QCOMPARE(records.tallies().size(), std::size_t{9});
    std::int64_t answered = 0;
    for (const DivisorTally& tally : records.tallies())
        answered += tally.answered;
    QCOMPARE(answered, std::int64_t{9});
}

void TestClassRecords::aRunOfTheDayShownJoinsIt_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("table");
    QTest::newRow("another pupil") << QStringLiteral("いとう_1218")
                                   << QStringList{QStringLiteral("あおき 1"), QStringLiteral("いとう 1")};
    QTest::newRow("the same pupil again")
        << QStringLiteral("あおき_1218 (2)") << QStringList{QStringLiteral("あおき 2")};
}

// While the teacher shows today's lesson, a pupil saves: the run is counted
// in today's view, and today stays shown.
void TestClassRecords::aRunOfTheDayShownJoinsIt()
{
    QFETCH(QString, file);
    QFETCH(QStringList, table);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDate before(2026, 12, 11);
    const QDate today(2026, 12, 18);
    saveAnswers(folder.path(), QStringLiteral("あおき_1211"), 4, 3, at(before));
    saveAnswers(folder.path(), QStringLiteral("うえの_1211"), 4, 3, at(before));
    saveAnswers(folder.path(), QStringLiteral("あおき_1218"), 4, 3, at(today));
    ClassRecords records;
    FolderLooker looker(records, folder.path());
    looker.look();
    records.showDay(today);
    QCOMPARE(records.runs()->rowCount(), 1);

    saveAnswers(folder.path(), file, 4, 3, at(today, 5));
    looker.look();
    QCOMPARE(records.dayShown(), today);
    QStringList shown;
    for (int row = 0; row < records.pupils()->rowCount(); ++row)
        shown << cell(records.pupils(), row, PupilTableModel::PupilColumn) + u' '
                     + cell(records.pupils(), row, PupilTableModel::RunsColumn);
    QCOMPARE(shown, table);
    QCOMPARE(records.runs()->rowCount(), 2);
    QCOMPARE(records.days(), (QList<QDate>{today, before}));
    QCOMPARE(records.missing()->stringList(), QStringList{QStringLiteral("うえの")});
}

void TestClassRecords::namesOfOnePupilAndOfTwo_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("table");  // each pupil's name and runs
    QTest::addColumn<QStringList>("forms");  // the first pupil's forms of the name
    QTest::newRow("full and half width")
        << QStringList{QStringLiteral("アオキ"), QStringLiteral("ｱｵｷ")} << QStringList{QStringLiteral("アオキ 2")}
        << QStringList{QStringLiteral("アオキ"), QStringLiteral("ｱｵｷ")};
    QTest::newRow("capitals and small letters")
        << QStringList{QStringLiteral("Aoki"), QStringLiteral("AOKI")} << QStringList{QStringLiteral("AOKI 2")}
        << QStringList{QStringLiteral("AOKI"), QStringLiteral("Aoki")};
    QTest::newRow("a folder and a file of one name")
        << QStringList{QStringLiteral("あおき"), QStringLiteral("あおき/0415")}
        << QStringList{QStringLiteral("あおき 2")} << QStringList();
    QTest::newRow("class numbers stay whole")
        << QStringList{QStringLiteral("12"), QStringLiteral("13")}
        << QStringList{QStringLiteral("12 1"), QStringLiteral("13 1")} << QStringList();
    QTest::newRow("a class number in full width")
        << QStringList{QStringLiteral("12"), QStringLiteral("１２")} << QStringList{QStringLiteral("12 2")}
        << QStringList{QStringLiteral("12"), QStringLiteral("１２")};
    QStringList many;
    for (int k = 1; k <= 300; ++k)
        many << QStringLiteral("あおき/kekka%1").arg(k);
    QTest::newRow("a folder of 300 files") << many << QStringList{QStringLiteral("あおき 300")} << QStringList();
}

// Names that differ only in width or case are one pupil, whose history
// names every form; a number for a name stays whole; a pupil's folder of
// hundreds of files is one row.
void TestClassRecords::namesOfOnePupilAndOfTwo()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, table);
    QFETCH(QStringList, forms);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (qsizetype k = 0; k < files.size(); ++k)
        saveAnswers(folder.path(), files[k], 4, 3, at(QDate(2026, 4, 15)).addSecs(k));
    ClassRecords records;
    FolderLooker(records, folder.path()).look();

    QStringList shown;
    for (int row = 0; row < records.pupils()->rowCount(); ++row)
        shown << cell(records.pupils(), row, PupilTableModel::PupilColumn) + u' '
                     + cell(records.pupils(), row, PupilTableModel::RunsColumn);
    QCOMPARE(shown, table);
    QCOMPARE(records.pupilsKnown(), static_cast<int>(table.size()));
    QCOMPARE(records.runs()->rowCount(), static_cast<int>(files.size()));
    const PupilHistory history = records.history(0);
    QCOMPARE(history.forms, forms);
    QCOMPARE(history.runs.size(),
             static_cast<std::size_t>(cell(records.pupils(), 0, PupilTableModel::RunsColumn).toInt()));
}

void TestClassRecords::oddFileTimesHaveDaysOfTheirOwn_data()
{
    QTest::addColumn<QDateTime>("odd");
    QTest::newRow("early on the first day of 1970, before the epoch") << QDateTime(QDate(1970, 1, 1), QTime(8, 0));
    QTest::newRow("at the epoch") << QDateTime(QDate(1970, 1, 1), QTime(9, 0));
    QTest::newRow("in 1970") << QDateTime(QDate(1970, 6, 1), QTime(10, 0));
    QTest::newRow("in the future") << QDateTime(QDate(2099, 4, 1), QTime(10, 0));
}

// A file stamped by a clock gone wrong is a run of a day of its own: it is
// counted, its day can be shown, and the other days are untouched.
void TestClassRecords::oddFileTimesHaveDaysOfTheirOwn()
{
    QFETCH(QDateTime, odd);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDate lesson(2026, 6, 2);
    saveAnswers(folder.path(), QStringLiteral("あおき_0602"), 4, 3, at(lesson));
    saveAnswers(folder.path(), QStringLiteral("いとう_0602"), 4, 2, at(lesson));
    saveAnswers(folder.path(), QStringLiteral("あおき_0603"), 6, 6, odd);
    ClassRecords records;
    FolderLooker(records, folder.path()).look();

    QList<QDate> days{lesson, odd.date()};
    std::sort(days.begin(), days.end(), std::greater<>());
    QCOMPARE(records.days(), days);
    const std::map<QString, QStringList> whole{
        {QStringLiteral("あおき"),
         {QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("90.0"),
          std::max(at(lesson), odd).toString(TeacherWords::kSavedTimeFormat)}},
        {QStringLiteral("いとう"),
         {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("50.0"),
          at(lesson).toString(TeacherWords::kSavedTimeFormat)}}};
    QCOMPARE(pupilTable(records), whole);

    records.showDay(odd.date());
    QCOMPARE(records.dayShown(), odd.date());
    const std::map<QString, QStringList> oddDay{
        {QStringLiteral("あおき"),
         {QStringLiteral("1"), QStringLiteral("6"), QStringLiteral("6"), QStringLiteral("100.0"),
          odd.toString(TeacherWords::kSavedTimeFormat)}}};
    QCOMPARE(pupilTable(records), oddDay);
    QCOMPARE(records.runs()->rowCount(), 1);
    QCOMPARE(records.missing()->stringList(), QStringList{QStringLiteral("いとう")});

    records.showDay(lesson);
    const std::map<QString, QStringList> lessonDay{{QStringLiteral("あおき"),
                                                    {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("3"),
                                                     QStringLiteral("75.0"),
                                                     at(lesson).toString(TeacherWords::kSavedTimeFormat)}},
                                                   {QStringLiteral("いとう"), whole.at(QStringLiteral("いとう"))}};
    QCOMPARE(pupilTable(records), lessonDay);
}

void TestClassRecords::aFileSavedAgainReplacesItsRun_data()
{
    QTest::addColumn<int>("daysLater");
    QTest::newRow("the same day") << 0;
    QTest::newRow("a week later") << 7;
}

// A pupil saves again under the same name: the new run takes the old one's
// place, in the day of its new time, and is not counted beside it.
void TestClassRecords::aFileSavedAgainReplacesItsRun()
{
    QFETCH(int, daysLater);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDate lesson(2026, 6, 2);
    saveAnswers(folder.path(), QStringLiteral("あおき"), 4, 2, at(lesson));
    saveAnswers(folder.path(), QStringLiteral("いとう"), 4, 4, at(lesson));
    ClassRecords records;
    FolderLooker looker(records, folder.path());
    looker.look();

    const QDateTime again = at(lesson.addDays(daysLater), 10);
    saveAnswers(folder.path(), QStringLiteral("あおき"), 3, 1, again, {11, 0, 0, 0});
    looker.look();
    const std::map<QString, QStringList> table{
        {QStringLiteral("あおき"),
         {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("33.3"),
          again.toString(TeacherWords::kSavedTimeFormat)}},
        {QStringLiteral("いとう"),
         {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("100.0"),
          at(lesson).toString(TeacherWords::kSavedTimeFormat)}}};
    QCOMPARE(pupilTable(records), table);
    QCOMPARE(records.runs()->rowCount(), 2);
    QCOMPARE(records.days().size(), daysLater == 0 ? 1 : 2);
    records.showDay(lesson);
    QCOMPARE(pupilNames(records), daysLater == 0 ? (QStringList{QStringLiteral("あおき"), QStringLiteral("いとう")})
                                                 : QStringList{QStringLiteral("いとう")});
    QCOMPARE(records.runs()->rowCount(), daysLater == 0 ? 2 : 1);
}

void TestClassRecords::changeFromThePreviousLesson_data()
{
    QTest::addColumn<int>("firstRight");
    QTest::addColumn<int>("firstAnswered");
    QTest::addColumn<int>("secondRight");
    QTest::addColumn<int>("secondAnswered");
    QTest::addColumn<QString>("change");  // on the second day, and for the whole folder
    QTest::newRow("50.0 to 83.3") << 2 << 4 << 5 << 6 << QStringLiteral("+33.3");
    QTest::newRow("83.3 to 50.0") << 5 << 6 << 2 << 4 << QStringLiteral("-33.3");
    // 66.7 less 33.3 as the table shows them, not a third of a hundred.
    QTest::newRow("33.3 to 66.7, as shown") << 1 << 3 << 2 << 3 << QStringLiteral("+33.4");
    QTest::newRow("no change") << 1 << 2 << 2 << 4 << QStringLiteral("0.0");
    QTest::newRow("nothing answered on the second day") << 1 << 2 << 0 << 0 << QString();
}

// The change from the pupil's lesson before: on the later day and for the
// whole folder (its last lesson), nothing on the first day.
void TestClassRecords::changeFromThePreviousLesson()
{
    QFETCH(int, firstRight);
    QFETCH(int, firstAnswered);
    QFETCH(int, secondRight);
    QFETCH(int, secondAnswered);
    QFETCH(QString, change);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDate first(2026, 6, 2);
    const QDate second(2026, 6, 9);
    saveAnswers(folder.path(), QStringLiteral("あおき_0602"), firstAnswered, firstRight, at(first));
    saveAnswers(folder.path(), QStringLiteral("あおき_0609"), secondAnswered, secondRight, at(second));
    ClassRecords records;
    FolderLooker(records, folder.path()).look();
    QCOMPARE(records.days(), (QList<QDate>{second, first}));

    QCOMPARE(cell(records.pupils(), 0, PupilTableModel::ChangeColumn), change);
    records.showDay(second);
    QCOMPARE(cell(records.pupils(), 0, PupilTableModel::ChangeColumn), change);
    records.showDay(first);
    QCOMPARE(cell(records.pupils(), 0, PupilTableModel::ChangeColumn), QString());
}

// Every model the records serve keeps to the rules of item models through
// looks that add, change and remove runs and refused files, days shown and
// gone, and a fresh look.
void TestClassRecords::modelsStayWholeThroughEveryChange()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDate first(2026, 6, 2);
    const QDate second(2026, 6, 9);
    // Six pupils drew the same problems; two answered every one wrong.
    for (int k = 0; k < 6; ++k)
        saveAnswers(folder.path(), kSix[k] + QStringLiteral("_0602"), 3, k < 2 ? 0 : 3, at(first, k));
    auto now = std::chrono::steady_clock::time_point{};
    ClassRecords records([&now] { return now; });
    // Each seen through a sorting proxy too, as the window's views see them:
    // the proxy follows only what the model tells it.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    std::vector<std::unique_ptr<QSortFilterProxyModel>> sorted;
    for (QAbstractItemModel* model :
         std::initializer_list<QAbstractItemModel*>{records.pupils(), records.runs(), records.hardProblems(),
                                                    records.refused(), records.missing()}) {
        sorted.push_back(std::make_unique<QSortFilterProxyModel>());
        sorted.back()->setSourceModel(model);
        sorted.back()->setSortRole(CellTableModel::kSortRole);
        sorted.back()->sort(0, Qt::DescendingOrder);
        for (QAbstractItemModel* tested : {model, static_cast<QAbstractItemModel*>(sorted.back().get())})
            testers.push_back(
                std::make_unique<QAbstractItemModelTester>(tested,
                                                           QAbstractItemModelTester::FailureReportingMode::QtTest));
    }
    const auto sortedAlike = [&sorted] {
        for (const auto& proxy : sorted)
            if (proxy->rowCount() != proxy->sourceModel()->rowCount())
                return false;
        return true;
    };
    FolderLooker looker(records, folder.path());
    looker.look();
    QVERIFY(sortedAlike());
    QVERIFY(records.hardProblems()->rowCount() > 0);
    records.showDay(first);

    saveAnswers(folder.path(), QStringLiteral("あおき_0609"), 4, 1, at(second));
    QFile damaged(folder.path() + QStringLiteral("/いとう_0609.csv"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a run\r\n");
    damaged.close();
    looker.look();
    QCOMPARE(records.refused()->rowCount(), 1);
    records.showDay(second);
    QCOMPARE(records.missing()->rowCount(), 5);
    QCOMPARE(records.hardProblems()->rowCount(), 0);
    QVERIFY(sortedAlike());
    QCOMPARE(cell(records.refused(), 0, RefusedFilesModel::FileColumn), QStringLiteral("いとう_0609.csv"));

    // The refused file saved again as a run, a run damaged, another saved again.
    saveAnswers(folder.path(), QStringLiteral("いとう_0609"), 2, 1, at(second, 1));
    QFile runDamaged(folder.path() + QStringLiteral("/かとう_0602.csv"));
    QVERIFY(runDamaged.open(QIODevice::WriteOnly));
    runDamaged.write("not a run either\r\n");
    runDamaged.close();
    saveAnswers(folder.path(), QStringLiteral("うえの_0602"), 5, 5, at(first, 20));
    looker.look();
    // The damaged run kept from its last reading, then refused.
    QCOMPARE(records.refused()->rowCount(), 0);
    QCOMPARE(records.runsBeingSaved(), 1);
    QVERIFY(sortedAlike());
    now += ClassRecords::kKeptWhileSaved;
    looker.look();
    QCOMPARE(records.pupilsShown(), 2);
    QCOMPARE(records.refused()->rowCount(), 1);
    QCOMPARE(cell(records.refused(), 0, RefusedFilesModel::FileColumn), QStringLiteral("かとう_0602.csv"));
    records.showDay(QDate());
    QCOMPARE(pupilNames(records), kSix.mid(0, 5));
    QVERIFY(sortedAlike());

    // The day shown gone, then a fresh look.
    QVERIFY(QFile::remove(folder.path() + QStringLiteral("/あおき_0609.csv")));
    QVERIFY(QFile::remove(folder.path() + QStringLiteral("/いとう_0609.csv")));
    records.showDay(second);
    looker.look();
    QCOMPARE(records.dayShown(), QDate());
    FolderLooker(records, folder.path()).look();
    QCOMPARE(records.pupils()->rowCount(), 5);
    QCOMPARE(records.refused()->rowCount(), 1);
    QVERIFY(sortedAlike());
}

void TestClassRecords::savedTableTextKeepsThePoint_data()
{
    QTest::addColumn<int>("view");  // 0 the pupils, 1 the runs, 2 the hard problems
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("saved");
    QTest::newRow("a pupil's rate") << 0 << int(PupilTableModel::RateColumn) << QStringLiteral("83,3")
                                    << QStringLiteral("83.3");
    QTest::newRow("a pupil's change") << 0 << int(PupilTableModel::ChangeColumn) << QStringLiteral("+33,3")
                                      << QStringLiteral("+33.3");
    QTest::newRow("a run's rate") << 1 << int(ClassTableModel::RateColumn) << QStringLiteral("83,3")
                                  << QStringLiteral("83.3");
    QTest::newRow("a hard problem's share")
        << 2 << int(HardProblemsModel::ShareColumn) << QStringLiteral("33,3") << QStringLiteral("33.3");
}

// On a desktop that writes "," for the decimal point the tables show ",",
// and the saved table's text keeps ".".
void TestClassRecords::savedTableTextKeepsThePoint()
{
    QFETCH(int, view);
    QFETCH(int, column);
    QFETCH(QString, shown);
    QFETCH(QString, saved);
    QLocale::setDefault(QLocale(QLocale::German));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDate first(2026, 6, 2);
    const QDate second(2026, 6, 9);
    // Ｚさん: 50.0 then 83.3. Of six runs of the same problems on the
    // second day, two went wrong throughout.
    const QString pupil = QStringLiteral("Ｚさん");
    saveAnswers(folder.path(), pupil + QStringLiteral("_0602"), 4, 2, at(first), {9, 0, 0, 0});
    saveAnswers(folder.path(), pupil + QStringLiteral("_0609"), 6, 5, at(second), {9, 0, 0, 0});
    for (int k = 0; k < 6; ++k)
        saveAnswers(folder.path(), kSix[k] + QStringLiteral("_0609"), 3, k < 2 ? 0 : 3, at(second, k));
    ClassRecords records;
    FolderLooker(records, folder.path()).look();
    records.showDay(second);

    const QAbstractItemModel* models[] = {records.pupils(), records.runs(), records.hardProblems()};
    const QAbstractItemModel* model = models[view];
    // Ｚさん's row; the hard problems' first.
    int row = 0;
    while (view != 2 && row < model->rowCount() && !cell(model, row, 0).startsWith(pupil))
        ++row;
    QVERIFY(row < model->rowCount());
    QCOMPARE(cell(model, row, column), shown);
    QCOMPARE(cell(model, row, column, CellTableModel::kFileTextRole), saved);
}

void TestClassRecords::aPeriodShownBeforeFollowsAChange_data()
{
    QTest::addColumn<bool>("wholeFolder");
    QTest::addColumn<QString>("changed");
    // A run of the first lesson, every answer wrong: a pupil's second, or a
    // pupil's file saved again over the first.
    QTest::newRow("the lesson, a new run") << false << QStringLiteral("あおき_0602 (2)");
    QTest::newRow("the lesson, a file saved again") << false << QStringLiteral("いとう_0602");
    QTest::newRow("the whole folder, a new run") << true << QStringLiteral("あおき_0602 (2)");
    QTest::newRow("the whole folder, a file saved again") << true << QStringLiteral("いとう_0602");
}

// The teacher looks at a lesson and at the whole folder, a run comes in
// while the other is shown, and the teacher goes back: what shows is what a
// fresh reading of the folder shows, not what was worked out before.
void TestClassRecords::aPeriodShownBeforeFollowsAChange()
{
    QFETCH(bool, wholeFolder);
    QFETCH(QString, changed);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDate first(2026, 6, 2);
    const QDate second(2026, 6, 9);
    // Each lesson's six runs of the same problems, met often enough to be
    // among the hard ones.
    for (int k = 0; k < 6; ++k) {
        saveAnswers(folder.path(), kSix[k] + QStringLiteral("_0602"), 10, 7, at(first, k));
        saveAnswers(folder.path(), kSix[k] + QStringLiteral("_0609"), 10, 9, at(second, k), {11, 0, 0, 0});
    }
    const QDate asked = wholeFolder ? QDate() : first;
    const QDate meanwhile = wholeFolder ? first : QDate();
    ClassRecords records;
    FolderLooker looker(records, folder.path());
    looker.look();
    records.showDay(asked);
    const QList<QStringList> before = periodTexts(records);
    QVERIFY(records.hardProblems()->rowCount() > 0);
    records.showDay(meanwhile);

    saveAnswers(folder.path(), changed, 10, 0, at(first, 30));
    looker.look();
    records.showDay(asked);
    ClassRecords fresh;
    FolderLooker(fresh, folder.path()).look();
    fresh.showDay(asked);
    QCOMPARE(periodTexts(records), periodTexts(fresh));
    QVERIFY(periodTexts(records) != before);
}

// What is left unread on purpose is listed apart from the files that could
// not be read, each where it is in the folder, and goes when it goes.
void TestClassRecords::skippedApartFromRefused()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    saveAnswers(folder.path(), QStringLiteral("あおき"), 3, 2, at(QDate(2026, 6, 2)));
    saveAnswers(folder.path(), QStringLiteral("1組/いとう"), 3, 2, at(QDate(2026, 6, 2)));
    saveAnswers(folder.path(), QStringLiteral("1組/前/うえの"), 3, 2, at(QDate(2026, 6, 2)));
    QFile damaged(folder.path() + QStringLiteral("/かとう.csv"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a run\r\n");
    damaged.close();
    QFile book(folder.path() + QStringLiteral("/成績.xlsx"));
    QVERIFY(book.open(QIODevice::WriteOnly));
    book.close();
    ClassRecords records;
    QSignalSpy changed(&records, &ClassRecords::refusedChanged);
    FolderLooker looker(records, folder.path());
    looker.look();
    QCOMPARE(records.pupils()->rowCount(), 2);
    QCOMPARE(records.refused()->rowCount(), 1);
    QCOMPARE(cell(records.refused(), 0, RefusedFilesModel::FileColumn), QStringLiteral("かとう.csv"));
    QCOMPARE(records.skipped()->rowCount(), 2);
    QCOMPARE(cell(records.skipped(), 0, RefusedFilesModel::FileColumn), QStringLiteral("1組/前"));
    QCOMPARE(cell(records.skipped(), 0, RefusedFilesModel::ReasonColumn),
             QStringLiteral(
                 "フォルダーの中のフォルダーなので、中を読みません（読むのは、開いたフォルダーとその 1 段下の"
                 "フォルダーまでです）。"));
    QCOMPARE(cell(records.skipped(), 1, RefusedFilesModel::FileColumn), QStringLiteral("成績.xlsx"));
    QCOMPARE(cell(records.skipped(), 1, RefusedFilesModel::ReasonColumn),
             QStringLiteral(
                 "表計算ソフトのファイルなので読みません。ドリルの記録を表計算ソフトで保存し直したものなら、"
                 "「CSV」の形式で保存し直してください。"));
    QCOMPARE(changed.count(), 1);

    QVERIFY(QFile::remove(folder.path() + QStringLiteral("/成績.xlsx")));
    looker.look();
    QCOMPARE(records.skipped()->rowCount(), 1);
    QCOMPARE(records.refused()->rowCount(), 1);
    QCOMPARE(changed.count(), 2);
}

// A folder that refuses to be listed is named by its own name: the folder
// opened (never "."), or the subfolder where it is.
void TestClassRecords::lockedFolderByItsOwnName_data()
{
    QTest::addColumn<QString>("locked");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the folder opened") << QString() << QStringLiteral("4組");
    QTest::newRow("a subfolder") << QStringLiteral("/3組") << QStringLiteral("3組");
}

void TestClassRecords::lockedFolderByItsOwnName()
{
    QFETCH(QString, locked);
    QFETCH(QString, shown);
    QTemporaryDir top;
    QVERIFY(top.isValid());
    // Open to an ordinary user down to the folder opened (its group too: a
    // root's file access as another user keeps root's group).
    QVERIFY(QFile::setPermissions(top.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                  | QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString opened = top.path() + QStringLiteral("/4組");
    saveAnswers(opened + QStringLiteral("/3組"), QStringLiteral("あおき"), 3, 2, at(QDate(2026, 6, 2)));
    const QString lockedPath = opened + locked;
    QVERIFY(QFile::setPermissions(lockedPath, QFileDevice::Permissions()));
    ClassRecords records;
    {
        // The look on this thread alone: one entry is read without helpers.
        const AsOrdinaryUser ordinary;
        FolderLooker(records, opened).look();
    }
    QVERIFY(
        QFile::setPermissions(lockedPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QCOMPARE(records.refused()->rowCount(), 1);
    QCOMPARE(cell(records.refused(), 0, RefusedFilesModel::FileColumn), shown);
    const QString name = locked.isEmpty() ? opened : shown;
    QCOMPARE(cell(records.refused(), 0, RefusedFilesModel::ReasonColumn),
             QStringLiteral(
                 "フォルダー「%1」を開く権限がありません。フォルダーの持ち主か管理者に、読めるようにしてもらっ"
                 "てください。")
                 .arg(name));
    QCOMPARE(records.pupils()->rowCount(), 0);
}

enum class WhileKept { ReadsWhole, StaysBroken, BrokenAgain, Removed };

void TestClassRecords::aRunBeingSavedKeepsItsFigures_data()
{
    QTest::addColumn<WhileKept>("then");
    QTest::newRow("it reads whole again") << WhileKept::ReadsWhole;
    QTest::newRow("it stays broken past the time") << WhileKept::StaysBroken;
    QTest::newRow("broken again differently, refused from the first failure") << WhileKept::BrokenAgain;
    QTest::newRow("it is removed") << WhileKept::Removed;
}

// A run's file is written over in place and read half written: the pupil's
// row, the runs' row and every figure stay as last read, the rows marked as
// being saved, until the file reads whole again, or until it has been
// broken for the records' time: then it is refused as any damaged file is.
void TestClassRecords::aRunBeingSavedKeepsItsFigures()
{
    QFETCH(WhileKept, then);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDate lesson(2026, 6, 2);
    // Six pupils of the same problems, two of them wrong throughout: hard
    // problems to keep.
    QString aoki;
    for (int k = 0; k < 6; ++k) {
        const QString path =
            saveRun(folder.path(), kSix[k], playRun({10, 0, 0, 0}, 6, [k](int) { return k < 2; }), at(lesson, k));
        if (k == 0)
            aoki = path;
    }
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    ClassRecords records([&now] { return now; });
    FolderLooker looker(records, folder.path());
    looker.look();
    const QList<QStringList> before = periodTexts(records);
    QVERIFY(records.hardProblems()->rowCount() > 0);

    QFile file(aoki);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    const auto writeOver = [&aoki](const QByteArray& bytes) {
        QFile over(aoki);
        QVERIFY(over.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(over.write(bytes), bytes.size());
    };
    writeOver(whole.left(whole.size() / 2));
    now += std::chrono::seconds(1);
    looker.look();
    // As before, but for the marks.
    QList<QStringList> marked = before;
    const QString beingSaved = kSix[0] + TeacherWords::kBeingSavedMark;
    QCOMPARE(cell(records.pupils(), 0, PupilTableModel::PupilColumn), beingSaved);
    QCOMPARE(cell(records.pupils(), 0, PupilTableModel::PupilColumn, CellTableModel::kFileTextRole), kSix[0]);
    QCOMPARE(cell(records.runs(), 0, ClassTableModel::PupilColumn), beingSaved);
    QCOMPARE(cell(records.runs(), 0, ClassTableModel::PupilColumn, CellTableModel::kFileTextRole), kSix[0]);
    marked[0][0] = beingSaved;
    marked[records.pupils()->rowCount()][0] = beingSaved;
    QCOMPARE(periodTexts(records), marked);
    QCOMPARE(records.refused()->rowCount(), 0);
    QCOMPARE(records.runsBeingSaved(), 1);
    records.showDay(lesson);
    QCOMPARE(periodTexts(records), marked);

    const auto justBefore = ClassRecords::kKeptWhileSaved - std::chrono::milliseconds(1);
    switch (then) {
    case WhileKept::ReadsWhole: {
        saveAnswers(folder.path(), kSix[0], 6, 6, at(lesson, 30), {10, 0, 0, 0});
        now += justBefore;
        looker.look();
        ClassRecords fresh;
        FolderLooker(fresh, folder.path()).look();
        fresh.showDay(lesson);
        QCOMPARE(periodTexts(records), periodTexts(fresh));
        QCOMPARE(records.refused()->rowCount(), 0);
        break;
    }
    case WhileKept::StaysBroken:
    case WhileKept::BrokenAgain:
    case WhileKept::Removed: {
        if (then == WhileKept::BrokenAgain) {
            now += justBefore - std::chrono::seconds(1);
            writeOver(whole.left(whole.size() / 3));
            looker.look();
            QCOMPARE(records.runsBeingSaved(), 1);
            // The time since the first failure, not since the last.
            now += std::chrono::milliseconds(1001);
        } else if (then == WhileKept::Removed) {
            QVERIFY(QFile::remove(aoki));
        } else {
            now += justBefore;
            looker.look();
            QCOMPARE(periodTexts(records), marked);
            now += std::chrono::milliseconds(1);
        }
        looker.look();
        // Gone from the class, as a fresh reading leaves it.
        ClassRecords fresh;
        FolderLooker(fresh, folder.path()).look();
        fresh.showDay(lesson);
        QCOMPARE(periodTexts(records), periodTexts(fresh));
        QCOMPARE(records.pupilsKnown(), 5);
        QCOMPARE(records.runsBeingSaved(), 0);
        QCOMPARE(modelTexts(records.refused()), modelTexts(fresh.refused()));
        QCOMPARE(records.refused()->rowCount(), then == WhileKept::Removed ? 0 : 1);
        break;
    }
    }
}

// A look that brings a few runs into a class of many changes those rows of
// the runs' table alone, not the whole table (which a sorting view would
// sort again whole): and the table, as sorted, is a fresh reading's.
void TestClassRecords::theRunsTableChangesInPlace()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDate lesson(2026, 6, 2);
    for (int k = 0; k < 24; ++k)
        saveAnswers(folder.path(), kSix[k % 6] + QStringLiteral("_%1").arg(k), 4, k % 5, at(lesson, k));
    auto now = std::chrono::steady_clock::time_point{};
    ClassRecords records([&now] { return now; });
    QSortFilterProxyModel sorted;
    sorted.setSourceModel(records.runs());
    sorted.setSortRole(CellTableModel::kSortRole);
    sorted.sort(ClassTableModel::SavedColumn, Qt::DescendingOrder);
    QAbstractItemModelTester tester(records.runs(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester sortedTester(&sorted, QAbstractItemModelTester::FailureReportingMode::QtTest);
    FolderLooker looker(records, folder.path());
    looker.look();
    QSignalSpy reset(records.runs(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(records.runs(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(records.runs(), &QAbstractItemModel::rowsRemoved);
    const auto asFresh = [&] {
        ClassRecords fresh;
        FolderLooker(fresh, folder.path()).look();
        QSortFilterProxyModel freshSorted;
        freshSorted.setSourceModel(fresh.runs());
        freshSorted.setSortRole(CellTableModel::kSortRole);
        freshSorted.sort(ClassTableModel::SavedColumn, Qt::DescendingOrder);
        return modelTexts(&sorted) == modelTexts(&freshSorted)
               && modelTexts(records.runs()) == modelTexts(fresh.runs());
    };

    // A new run, sorting among the others; one saved again; one damaged
    // (its row marked), then whole again; one gone.
    saveAnswers(folder.path(), QStringLiteral("あおき_new"), 4, 2, at(lesson, 40));
    looker.look();
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(removed.count(), 0);
    QVERIFY(asFresh());
    saveAnswers(folder.path(), kSix[1] + QStringLiteral("_7"), 4, 4, at(lesson, 41));
    looker.look();
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(removed.count(), 1);
    QVERIFY(asFresh());
    QFile damaged(folder.path() + u'/' + kSix[2] + QStringLiteral("_8.csv"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("half a r");
    damaged.close();
    looker.look();
    QCOMPARE(inserted.count(), 3);
    QStringList pupilsShown;
    for (int row = 0; row < records.runs()->rowCount(); ++row)
        pupilsShown << cell(records.runs(), row, ClassTableModel::PupilColumn);
    QVERIFY(pupilsShown.contains(kSix[2] + QStringLiteral("_8") + TeacherWords::kBeingSavedMark));
    saveAnswers(folder.path(), kSix[2] + QStringLiteral("_8"), 4, 1, at(lesson, 42));
    looker.look();
    QVERIFY(asFresh());
    QVERIFY(QFile::remove(folder.path() + u'/' + kSix[3] + QStringLiteral("_9.csv")));
    looker.look();
    QCOMPARE(records.runs()->rowCount(), 24);
    QVERIFY(asFresh());
    QCOMPARE(reset.count(), 0);
}

}  // namespace mokupita

QTEST_GUILESS_MAIN(mokupita::TestClassRecords)
#include "tst_class_records.moc"
