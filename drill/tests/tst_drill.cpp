// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/Drill.h"
#include "drill/Random.h"
#include "tests/support/KnownRun.h"

#include <QTest>

#include <array>
#include <vector>

using namespace mokupita;

namespace {

constexpr TimeOfDay kMorning{9, 41, 7, 250};

using Kind = CheckOutcome::Kind;

// A drill whose reseed reads the time of day `now` says.
struct ClockedDrill {
    TimeOfDay now = kMorning;
    Drill drill{[this] { return now; }};
};

std::vector<Problem> drawProblems(Drill& drill, int count)
{
    std::vector<Problem> problems;
    for (int i = 0; i < count; ++i)
        problems.push_back(drill.drawNext().value());
    return problems;
}

// The problems of two runs alike but for what the pupil entered.
int sameProblems(const std::vector<Problem>& a, const std::vector<Problem>& b)
{
    int same = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        same += a[i] == b[i];
    return same;
}

// Answers the problem shown right and counts it, as the practice window does
// once the ring has been closed.
void answerRight(Drill& drill)
{
    const Problem p = drill.shownProblem().value();
    QCOMPARE(drill.checkAnswer(std::to_string(p.quotient), std::to_string(p.remainder)).kind, Kind::Right);
    QVERIFY(drill.countRightAnswer());
}

// A drill showing `shown` as its first problem.
Drill showing(ShownDivision shown)
{
    Drill drill(stoppedClock(timeDrawing({shown})));
    drill.reseed();
    drill.drawNext();
    return drill;
}

}  // namespace

Q_DECLARE_METATYPE(CheckOutcome::Kind)

class TestDrill : public QObject {
    Q_OBJECT
private slots:
    void startsEmpty();
    void resetEmptiesTheRun();
    void check_data();
    void check();
    void checkStoresWhatItTakes_data();
    void checkStoresWhatItTakes();
    void checkingDoesNotCount();
    void sameSeedSameRun();
    void drawsComeInTheStatedOrder();
    void resetDoesNotReseed();
    void drawnProblemsFollowTheRules();
    void valuesComeWithEqualFrequency();
    void passedOverProblemCountsAsAnsweredAndWrong();
    void nothingToActOnBeforeTheFirstDraw();
    void counts_data();
    void counts();
    void fullRunStopsAfterFiveHundred();
    void resetAfterFullRunStartsAgain();
    void copiesAreRunsOfTheirOwn();
};

void TestDrill::startsEmpty()
{
    const Drill drill;
    QCOMPARE(drill.shownNumber(), 0);
    QCOMPARE(drill.rightCount(), 0);
    QCOMPARE(drill.answeredCount(), 0);  // never -1
    QVERIFY(drill.answered().empty());
    QVERIFY(!drill.shownProblem().has_value());
    QVERIFY(!drill.isFull());
}

void TestDrill::resetEmptiesTheRun()
{
    ClockedDrill c;
    c.drill.reseed();
    for (int i = 0; i < 30; ++i) {
        c.drill.drawNext();
        answerRight(c.drill);
    }
    c.drill.reset();
    QCOMPARE(c.drill.shownNumber(), 0);
    QCOMPARE(c.drill.rightCount(), 0);
    QVERIFY(c.drill.answered().empty());
    QVERIFY(!c.drill.shownProblem().has_value());
    // The next problem is problem 1 again, with nothing entered.
    const Problem first = c.drill.drawNext().value();
    QCOMPARE(first.number, 1);
    QCOMPARE(first.enteredQuotient, kEmptyMark);
    QCOMPARE(first.enteredRemainder, kEmptyMark);
}

void TestDrill::check_data()
{
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QString>("quotient");
    QTest::addColumn<QString>("remainder");
    QTest::addColumn<CheckOutcome::Kind>("kind");

    QTest::newRow("right answer") << 17 << 3 << "5"
                                  << "2" << Kind::Right;
    QTest::newRow("right quotient, wrong remainder") << 17 << 3 << "5"
                                                     << "1" << Kind::Wrong;
    QTest::newRow("wrong quotient, right remainder") << 17 << 3 << "4"
                                                     << "2" << Kind::Wrong;
    QTest::newRow("both wrong") << 17 << 3 << "2"
                                << "5" << Kind::Wrong;
    // Wrong answers that still give back the dividend (4 × 3 + 5 = 17): the
    // classic mistake of this lesson is a remainder as large as the divisor
    // or larger.
    QTest::newRow("remainder larger than the divisor") << 17 << 3 << "4"
                                                       << "5" << Kind::Wrong;
    QTest::newRow("remainder as large as the divisor") << 8 << 2 << "3"
                                                       << "2" << Kind::Wrong;
    QTest::newRow("quotient 0, the dividend as remainder") << 17 << 3 << "0"
                                                           << "17" << Kind::Wrong;
    QTest::newRow("empty remainder, remainder is 0") << 8 << 2 << "4"
                                                     << "" << Kind::Right;
    QTest::newRow("empty remainder, remainder is 1") << 9 << 2 << "4"
                                                     << "" << Kind::Wrong;
    QTest::newRow("negative quotient") << 17 << 3 << "-5"
                                       << "2" << Kind::Wrong;
    QTest::newRow("quotient not a number") << 17 << 3 << "ab"
                                           << "2" << Kind::QuotientRefused;
    QTest::newRow("quotient -1") << 17 << 3 << "-1"
                                 << "2" << Kind::QuotientRefused;
    QTest::newRow("empty quotient") << 17 << 3 << ""
                                    << "2" << Kind::QuotientRefused;
    QTest::newRow("remainder not a number") << 17 << 3 << "5"
                                            << "ab" << Kind::RemainderNotANumber;
}

void TestDrill::check()
{
    QFETCH(int, dividend);
    QFETCH(int, divisor);
    QFETCH(QString, quotient);
    QFETCH(QString, remainder);
    QFETCH(CheckOutcome::Kind, kind);

    Drill drill = showing({dividend, divisor});
    const CheckOutcome outcome = drill.checkAnswer(quotient.toStdString(), remainder.toStdString());
    QCOMPARE(outcome.kind, kind);
    if (kind == Kind::Wrong) {
        QCOMPARE(outcome.quotient, dividend / divisor);
        QCOMPARE(outcome.remainder, dividend % divisor);
    }
    if (kind == Kind::RemainderNotANumber)
        QCOMPARE(QString::fromStdString(outcome.message), QStringLiteral("'ab' は整数ではありません"));
    // A check never moves on.
    QCOMPARE(drill.shownNumber(), 1);
}

void TestDrill::checkStoresWhatItTakes_data()
{
    QTest::addColumn<QString>("quotient");
    QTest::addColumn<QString>("remainder");
    QTest::addColumn<int>("storedQuotient");
    QTest::addColumn<int>("storedRemainder");

    QTest::newRow("both numbers") << "4"
                                  << "3" << 4 << 3;
    QTest::newRow("empty remainder as 0") << "4"
                                          << "" << 4 << 0;
    QTest::newRow("refused quotient: nothing") << "ab"
                                               << "3" << kEmptyMark << kEmptyMark;
    QTest::newRow("remainder not a number: the quotient alone") << "4"
                                                                << "x" << 4 << kEmptyMark;
    QTest::newRow("remainder -1 is taken") << "4"
                                           << "-1" << 4 << -1;
}

void TestDrill::checkStoresWhatItTakes()
{
    QFETCH(QString, quotient);
    QFETCH(QString, remainder);
    QFETCH(int, storedQuotient);
    QFETCH(int, storedRemainder);

    Drill drill = showing({23, 5});
    drill.checkAnswer(quotient.toStdString(), remainder.toStdString());
    const Problem shown = drill.shownProblem().value();
    QCOMPARE(shown.enteredQuotient, storedQuotient);
    QCOMPARE(shown.enteredRemainder, storedRemainder);
    drill.drawNext();
    QCOMPARE(drill.answered().front(), shown);
}

void TestDrill::checkingDoesNotCount()
{
    Drill drill = showing({17, 3});
    QCOMPARE(drill.checkAnswer("5", "2").kind, Kind::Right);
    QCOMPARE(drill.rightCount(), 0);
    // The count comes when the pupil has seen the verdict.
    QVERIFY(drill.countRightAnswer());
    QCOMPARE(drill.rightCount(), 1);
}

void TestDrill::sameSeedSameRun()
{
    ClockedDrill c;
    c.drill.reseed();
    const auto first = drawProblems(c.drill, 60);
    c.drill.reset();
    c.drill.reseed();
    const auto second = drawProblems(c.drill, 60);
    QCOMPARE(sameProblems(first, second), 60);

    c.drill.reset();
    c.now = TimeOfDay{9, 41, 7, 251};  // one millisecond later
    c.drill.reseed();
    const auto other = drawProblems(c.drill, 60);
    QVERIFY2(sameProblems(first, other) < 30, "a different time of day must give a different run");
}

// Each problem takes three draws from the one generator, in this order: the
// divisor, the quotient, the remainder. The same generator, seeded with the
// same time of day (in milliseconds since midnight), drawn in that order,
// gives the run.
void TestDrill::drawsComeInTheStatedOrder()
{
    ClockedDrill c;
    c.drill.reseed();
    const auto problems = drawProblems(c.drill, 20);
    Random expected;
    expected.seed(((9 * 60 + 41) * 60 + 7) * 1000 + 250);
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const auto divisor = static_cast<std::int32_t>(expected.below(9)) + 1;
        const auto quotient = static_cast<std::int32_t>(expected.below(9)) + 1;
        const auto remainder = static_cast<std::int32_t>(expected.below(static_cast<std::uint32_t>(divisor)));
        const QString which = QString("problem %1").arg(i + 1);
        QVERIFY2(problems[i].divisor == divisor, qPrintable(which));
        QVERIFY2(problems[i].quotient == quotient, qPrintable(which));
        QVERIFY2(problems[i].remainder == remainder, qPrintable(which));
        QVERIFY2(problems[i].dividend == divisor * quotient + remainder, qPrintable(which));
    }
}

void TestDrill::resetDoesNotReseed()
{
    ClockedDrill c;
    c.drill.reseed();
    const auto first = drawProblems(c.drill, 20);
    c.drill.reset();
    const auto second = drawProblems(c.drill, 20);
    QVERIFY2(sameProblems(first, second) < 10, "a reset must go on with the generator, not restart it");
}

void TestDrill::drawnProblemsFollowTheRules()
{
    ClockedDrill c;
    c.drill.reseed();
    for (int n = 1; n <= Drill::kMaxProblems; ++n) {
        const auto drawn = c.drill.drawNext();
        QVERIFY(drawn.has_value());
        QCOMPARE(c.drill.shownNumber(), n);
        const Problem p = c.drill.shownProblem().value();
        QCOMPARE(p, *drawn);
        QCOMPARE(p.number, n);
        QVERIFY(p.divisor >= 1 && p.divisor <= 9);
        QVERIFY(p.quotient >= 1 && p.quotient <= 9);
        QVERIFY(p.remainder >= 0 && p.remainder < p.divisor);
        QCOMPARE(p.dividend, p.divisor * p.quotient + p.remainder);
        QVERIFY(p.dividend >= 1 && p.dividend <= 89);
        QCOMPARE(p.enteredQuotient, kEmptyMark);
        QCOMPARE(p.enteredRemainder, kEmptyMark);
    }
}

// Over 100 runs of 500 problems every divisor and every quotient comes about
// one time in nine, and every remainder a divisor allows equally often.
void TestDrill::valuesComeWithEqualFrequency()
{
    std::array<int, 10> divisors{}, quotients{};
    std::array<std::array<int, 9>, 10> remainders{};
    int draws = 0;
    ClockedDrill c;
    for (int round = 0; round < 100; ++round) {
        c.drill.reset();
        c.now = TimeOfDay{round / 60, round % 60, round % 7, round};
        c.drill.reseed();
        for (int n = 0; n < Drill::kMaxProblems; ++n) {
            const Problem p = c.drill.drawNext().value();
            ++divisors[p.divisor];
            ++quotients[p.quotient];
            ++remainders[p.divisor][p.remainder];
            ++draws;
        }
    }
    const double expected = draws / 9.0;
    for (int v = 1; v <= 9; ++v) {
        QVERIFY2(qAbs(divisors[v] - expected) < expected * 0.05, qPrintable(QString("divisor %1").arg(v)));
        QVERIFY2(qAbs(quotients[v] - expected) < expected * 0.05, qPrintable(QString("quotient %1").arg(v)));
    }
    for (int d = 2; d <= 9; ++d) {
        const double each = divisors[d] / double(d);
        for (int r = 0; r < d; ++r)
            QVERIFY2(qAbs(remainders[d][r] - each) < each * 0.12,
                     qPrintable(QString("remainder %1 of divisor %2").arg(r).arg(d)));
    }
}

void TestDrill::passedOverProblemCountsAsAnsweredAndWrong()
{
    ClockedDrill c;
    c.drill.reseed();
    c.drill.drawNext();
    c.drill.drawNext();
    QCOMPARE(c.drill.answeredCount(), 1);
    const Problem passed = c.drill.answered().front();
    QCOMPARE(passed.enteredQuotient, kEmptyMark);
    QCOMPARE(passed.enteredRemainder, kEmptyMark);
    QVERIFY(!passed.answeredRight());
    QCOMPARE(c.drill.rightCount(), 0);
}

void TestDrill::nothingToActOnBeforeTheFirstDraw()
{
    Drill drill;
    QCOMPARE(drill.checkAnswer("4", "3").kind, Kind::NothingShown);
    QCOMPARE(drill.checkAnswer("ab", "3").kind, Kind::NothingShown);
    QVERIFY(!drill.countRightAnswer());
    QCOMPARE(drill.rightCount(), 0);
    QCOMPARE(drill.answeredCount(), 0);
    QCOMPARE(drill.shownNumber(), 0);
}

// The counts a played run gives, which its rate is worked out from
// (results/RateText.h).
void TestDrill::counts_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("answered");

    QTest::newRow("three of three") << 3 << 3;
    QTest::newRow("one of two") << 1 << 2;
    QTest::newRow("one of sixteen") << 1 << 16;
    QTest::newRow("two of three") << 2 << 3;
    QTest::newRow("none of five") << 0 << 5;
}

void TestDrill::counts()
{
    QFETCH(int, right);
    QFETCH(int, answered);

    ClockedDrill c;
    c.drill.reseed();
    for (int i = 0; i < answered; ++i) {
        c.drill.drawNext();
        if (i < right)
            answerRight(c.drill);
    }
    c.drill.drawNext();  // the next problem is shown
    QCOMPARE(c.drill.answeredCount(), answered);
    QCOMPARE(c.drill.rightCount(), right);
}

void TestDrill::fullRunStopsAfterFiveHundred()
{
    ClockedDrill c;
    Drill& drill = c.drill;
    drill.reseed();
    for (int n = 1; n <= Drill::kMaxProblems; ++n) {
        QVERIFY(drill.drawNext().has_value());
        answerRight(drill);
    }
    QVERIFY(!drill.isFull());
    QCOMPARE(drill.answeredCount(), Drill::kMaxProblems - 1);

    // The 500th answer counted; there is no 501st problem.
    QVERIFY(!drill.drawNext().has_value());
    QVERIFY(drill.isFull());
    QVERIFY(!drill.shownProblem().has_value());
    QCOMPARE(drill.shownNumber(), Drill::kMaxProblems);
    QCOMPARE(drill.answeredCount(), Drill::kMaxProblems);
    QCOMPARE(drill.rightCount(), Drill::kMaxProblems);

    const Problem last = drill.answered().back();
    QCOMPARE(drill.checkAnswer("1", "1").kind, Kind::RunFull);
    QVERIFY(!drill.countRightAnswer());
    QVERIFY(!drill.drawNext().has_value());
    QCOMPARE(drill.rightCount(), Drill::kMaxProblems);
    QCOMPARE(drill.shownNumber(), Drill::kMaxProblems);
    QCOMPARE(drill.answered().back(), last);
}

void TestDrill::resetAfterFullRunStartsAgain()
{
    Drill drill;
    for (int n = 0; n <= Drill::kMaxProblems; ++n)
        drill.drawNext();
    QVERIFY(drill.isFull());
    drill.reset();
    QVERIFY(!drill.isFull());
    QVERIFY(drill.drawNext().has_value());
    QCOMPARE(drill.shownNumber(), 1);
    QVERIFY(drill.shownProblem().has_value());
}

void TestDrill::copiesAreRunsOfTheirOwn()
{
    Drill one = playTwoAnswers();
    const Drill two = one;
    one.reset();
    QCOMPARE(two.answeredCount(), 2);
    QCOMPARE(two.rightCount(), 1);
    QCOMPARE(one.answeredCount(), 0);
}

QTEST_APPLESS_MAIN(TestDrill)
#include "tst_drill.moc"
