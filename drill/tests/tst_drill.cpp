// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"
#include "Unit2.h"

#include <QTest>

#include <array>
#include <vector>

namespace {

constexpr TimeOfDay kMorning{9, 41, 7, 250};

std::vector<TProblem> DrawRun(int count)
{
    std::vector<TProblem> run;
    for (int i = 0; i < count; ++i) {
        DrawNext();
        run.push_back(Problems[static_cast<std::size_t>(ProblemNo)]);
    }
    return run;
}

bool SameProblem(const TProblem& a, const TProblem& b)
{
    return a.Number == b.Number && a.Dividend == b.Dividend && a.Divisor == b.Divisor
           && a.Quotient == b.Quotient && a.Remainder == b.Remainder;
}

// Puts a known problem into slot 1 as the one shown.
void ShowProblem(int divisor, int quotient, int remainder)
{
    Reset();
    DrawNext();
    TProblem& p = Problems[1];
    p.Divisor = divisor;
    p.Quotient = quotient;
    p.Remainder = remainder;
    p.Dividend = divisor * quotient + remainder;
}

void AnswerRight()
{
    const TProblem& p = Problems[static_cast<std::size_t>(ProblemNo)];
    QVERIFY(StoreQuotient(p.Quotient));
    QVERIFY(StoreRemainder(p.Remainder));
    QVERIFY(Judge());
    QVERIFY(CountRightAnswer());
}

bool AllEmpty(const TProblem& p)
{
    return p.Number == -1 && p.Dividend == -1 && p.Divisor == -1 && p.EnteredQuotient == -1
           && p.EnteredRemainder == -1 && p.Quotient == -1 && p.Remainder == -1;
}

}  // namespace

class TestDrill : public QObject {
    Q_OBJECT
private slots:
    void init() { Reset(); }

    void startsEmpty();
    void resetEmptiesEverySlot();
    void judge_data();
    void judge();
    void sameSeedSameRun();
    void drawsComeInTheStatedOrder();
    void resetDoesNotReseed();
    void drawnProblemsFollowTheRules();
    void valuesComeWithEqualFrequency();
    void passedOverProblemCountsAsAnsweredAndWrong();
    void nothingToActOnBeforeTheFirstDraw();
    void rate_data();
    void rate();
    void fullRunStopsAfterFiveHundred();
    void resetAfterFullRunStartsAgain();
};

void TestDrill::startsEmpty()
{
    // init() resets; what matters here is that the answered count is never -1.
    QCOMPARE(ProblemNo, 0);
    QCOMPARE(CorrectCount, 0);
    QCOMPARE(AnsweredCount(), 0);
    QVERIFY(!RightAnswerRate().has_value());
    QVERIFY(!HasCurrentProblem());
}

void TestDrill::resetEmptiesEverySlot()
{
    Reseed(kMorning);
    for (int i = 0; i < 30; ++i) {
        DrawNext();
        AnswerRight();
    }
    Reset();
    QCOMPARE(ProblemNo, 0);
    QCOMPARE(CorrectCount, 0);
    for (std::size_t k = 0; k < Problems.size(); ++k)
        QVERIFY2(AllEmpty(Problems[k]), qPrintable(QString("slot %1").arg(k)));
}

void TestDrill::judge_data()
{
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("quotient");
    QTest::addColumn<int>("remainder");
    QTest::addColumn<int>("enteredQuotient");
    QTest::addColumn<int>("enteredRemainder");
    QTest::addColumn<bool>("right");

    QTest::newRow("right answer") << 3 << 5 << 2 << 5 << 2 << true;
    QTest::newRow("right quotient, wrong remainder") << 3 << 5 << 2 << 5 << 1 << false;
    QTest::newRow("wrong quotient, right remainder") << 3 << 5 << 2 << 4 << 2 << false;
    QTest::newRow("both wrong") << 3 << 5 << 2 << 2 << 5 << false;
    QTest::newRow("empty remainder as 0, remainder is 0") << 2 << 4 << 0 << 4 << 0 << true;
    QTest::newRow("empty remainder as 0, remainder is 1") << 2 << 4 << 1 << 4 << 0 << false;
    QTest::newRow("negative entry") << 3 << 5 << 2 << -5 << 2 << false;
}

void TestDrill::judge()
{
    QFETCH(int, divisor);
    QFETCH(int, quotient);
    QFETCH(int, remainder);
    QFETCH(int, enteredQuotient);
    QFETCH(int, enteredRemainder);
    QFETCH(bool, right);

    ShowProblem(divisor, quotient, remainder);
    QVERIFY(StoreQuotient(enteredQuotient));
    QVERIFY(StoreRemainder(enteredRemainder));
    QCOMPARE(Judge(), right);
    QCOMPARE(IsMarkedRight(Problems[1]), right);
    QCOMPARE(CorrectCount, 0);  // judging never counts
    QCOMPARE(Problems[1].EnteredQuotient, enteredQuotient);
    QCOMPARE(Problems[1].EnteredRemainder, enteredRemainder);
}

void TestDrill::sameSeedSameRun()
{
    Reseed(kMorning);
    const auto first = DrawRun(60);
    Reset();
    Reseed(kMorning);
    const auto second = DrawRun(60);
    for (std::size_t i = 0; i < first.size(); ++i)
        QVERIFY2(SameProblem(first[i], second[i]), qPrintable(QString("problem %1").arg(i + 1)));

    Reset();
    Reseed(TimeOfDay{9, 41, 7, 251});  // one millisecond later
    const auto other = DrawRun(60);
    int same = 0;
    for (std::size_t i = 0; i < first.size(); ++i)
        same += SameProblem(first[i], other[i]);
    QVERIFY2(same < 30, "a different time of day must give a different run");
}

// Each problem takes three draws from the one generator, in this order: the
// divisor, the quotient, the remainder. The same generator, seeded with the
// same time of day (in milliseconds since midnight), drawn in that order,
// gives the run.
void TestDrill::drawsComeInTheStatedOrder()
{
    Reseed(kMorning);
    const auto run = DrawRun(20);
    Random expected;
    expected.Seed(((9 * 60 + 41) * 60 + 7) * 1000 + 250);
    for (std::size_t i = 0; i < run.size(); ++i) {
        const auto divisor = static_cast<std::int32_t>(expected.Below(9)) + 1;
        const auto quotient = static_cast<std::int32_t>(expected.Below(9)) + 1;
        const auto remainder = static_cast<std::int32_t>(expected.Below(static_cast<std::uint32_t>(divisor)));
        const QString which = QString("problem %1").arg(i + 1);
        QVERIFY2(run[i].Divisor == divisor, qPrintable(which));
        QVERIFY2(run[i].Quotient == quotient, qPrintable(which));
        QVERIFY2(run[i].Remainder == remainder, qPrintable(which));
        QVERIFY2(run[i].Dividend == divisor * quotient + remainder, qPrintable(which));
    }
}

void TestDrill::resetDoesNotReseed()
{
    Reseed(kMorning);
    const auto first = DrawRun(20);
    Reset();
    const auto second = DrawRun(20);
    int same = 0;
    for (std::size_t i = 0; i < first.size(); ++i)
        same += SameProblem(first[i], second[i]);
    QVERIFY2(same < 10, "a reset must go on with the generator, not restart it");
}

void TestDrill::drawnProblemsFollowTheRules()
{
    Reseed(kMorning);
    for (int n = 1; n <= kMaxProblems; ++n) {
        const auto drawn = DrawNext();
        QVERIFY(drawn.has_value());
        QCOMPARE(ProblemNo, n);
        const TProblem& p = Problems[static_cast<std::size_t>(n)];
        QCOMPARE(p.Number, n);
        QCOMPARE(drawn->Dividend, p.Dividend);
        QCOMPARE(drawn->Divisor, p.Divisor);
        QVERIFY(p.Divisor >= 1 && p.Divisor <= 9);
        QVERIFY(p.Quotient >= 1 && p.Quotient <= 9);
        QVERIFY(p.Remainder >= 0 && p.Remainder < p.Divisor);
        QCOMPARE(p.Dividend, p.Divisor * p.Quotient + p.Remainder);
        QVERIFY(p.Dividend >= 1 && p.Dividend <= 89);
        QCOMPARE(p.EnteredQuotient, -1);
        QCOMPARE(p.EnteredRemainder, -1);
    }
}

// Over 100 runs of 500 problems every divisor and every quotient comes about
// one time in nine, and every remainder a divisor allows equally often.
void TestDrill::valuesComeWithEqualFrequency()
{
    std::array<int, 10> divisors{}, quotients{};
    std::array<std::array<int, 9>, 10> remainders{};
    int draws = 0;
    for (int run = 0; run < 100; ++run) {
        Reset();
        Reseed(TimeOfDay{run / 60, run % 60, run % 7, run});
        for (int n = 0; n < kMaxProblems; ++n) {
            DrawNext();
            const TProblem& p = Problems[static_cast<std::size_t>(ProblemNo)];
            ++divisors[p.Divisor];
            ++quotients[p.Quotient];
            ++remainders[p.Divisor][p.Remainder];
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
    Reseed(kMorning);
    DrawNext();
    DrawNext();
    QCOMPARE(AnsweredCount(), 1);
    QCOMPARE(Problems[1].EnteredQuotient, -1);
    QCOMPARE(Problems[1].EnteredRemainder, -1);
    QVERIFY(!IsMarkedRight(Problems[1]));
    QCOMPARE(RightAnswerRate().value(), 0.0f);
}

void TestDrill::nothingToActOnBeforeTheFirstDraw()
{
    QVERIFY(!StoreQuotient(4));
    QVERIFY(!StoreRemainder(3));
    QVERIFY(!Judge());
    QVERIFY(!CountRightAnswer());
    QCOMPARE(CorrectCount, 0);
    QCOMPARE(AnsweredCount(), 0);
    QVERIFY(AllEmpty(Problems[0]));
}

void TestDrill::rate_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("answered");
    QTest::addColumn<float>("rate");

    QTest::newRow("three of three") << 3 << 3 << 100.0f;
    QTest::newRow("one of two") << 1 << 2 << 50.0f;
    QTest::newRow("one of sixteen") << 1 << 16 << 6.25f;
    QTest::newRow("two of three") << 2 << 3 << 66.666664f;
    QTest::newRow("none of five") << 0 << 5 << 0.0f;
}

void TestDrill::rate()
{
    QFETCH(int, right);
    QFETCH(int, answered);
    QFETCH(float, rate);

    Reseed(kMorning);
    for (int i = 0; i < answered; ++i) {
        DrawNext();
        if (i < right)
            AnswerRight();
    }
    DrawNext();  // the next problem is shown
    QCOMPARE(AnsweredCount(), answered);
    QCOMPARE(RightAnswerRate().value(), rate);
}

void TestDrill::fullRunStopsAfterFiveHundred()
{
    Reseed(kMorning);
    for (int n = 1; n <= kMaxProblems; ++n) {
        QVERIFY(DrawNext().has_value());
        AnswerRight();
    }
    QVERIFY(!RunIsFull());
    QCOMPARE(AnsweredCount(), kMaxProblems - 1);

    // The 500th answer counted; there is no 501st problem.
    QVERIFY(!DrawNext().has_value());
    QVERIFY(RunIsFull());
    QVERIFY(!HasCurrentProblem());
    QCOMPARE(ProblemNo, kMaxProblems);
    QCOMPARE(AnsweredCount(), kMaxProblems);
    QCOMPARE(CorrectCount, kMaxProblems);
    QCOMPARE(RightAnswerRate().value(), 100.0f);

    const TProblem last = Problems[kMaxProblems];
    QVERIFY(!StoreQuotient(1));
    QVERIFY(!StoreRemainder(1));
    QVERIFY(!Judge());
    QVERIFY(!CountRightAnswer());
    QVERIFY(!DrawNext().has_value());
    QCOMPARE(CorrectCount, kMaxProblems);
    QCOMPARE(ProblemNo, kMaxProblems);
    QCOMPARE(Problems[kMaxProblems].EnteredQuotient, last.EnteredQuotient);
    QCOMPARE(Problems[kMaxProblems].EnteredRemainder, last.EnteredRemainder);
}

void TestDrill::resetAfterFullRunStartsAgain()
{
    for (int n = 0; n <= kMaxProblems; ++n)
        DrawNext();
    QVERIFY(RunIsFull());
    Reset();
    QVERIFY(!RunIsFull());
    QVERIFY(DrawNext().has_value());
    QCOMPARE(ProblemNo, 1);
    QVERIFY(HasCurrentProblem());
}

QTEST_APPLESS_MAIN(TestDrill)
#include "tst_drill.moc"
