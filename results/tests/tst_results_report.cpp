// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/Drill.h"
#include "results/ResultsReport.h"
#include "tests/support/KnownRun.h"
#include "tests/support/ReportOf.h"

#include <QTest>

using namespace mokupita;

class TestResultsReport : public QObject {
    Q_OBJECT
private slots:
    void twoAnswersGiveTheWholeReport();
    void problemLine_data();
    void problemLine();
    void summaryWithNothingAnswered_data();
    void summaryWithNothingAnswered();
    void fullRunListsAllFiveHundred();
};

void TestResultsReport::twoAnswersGiveTheWholeReport()
{
    QCOMPARE(reportOf(playTwoAnswers(), "たろう"), twoAnswersReport(QStringLiteral("たろう")));
}

void TestResultsReport::problemLine_data()
{
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QString>("quotient");  // empty: passed over
    QTest::addColumn<QString>("remainder");
    QTest::addColumn<QString>("line");

    QTest::newRow("single digits padded")
        << 7 << 2 << "3"
        << "1" << QStringLiteral("[○]( 1) 7 ÷  2 =  3 あまり [ 1]     ( 1) 7 ÷  2 = [        ] あまり [        ]");
    QTest::newRow("passed over: empty marks fill the field")
        << 89 << 9 << ""
        << "" << QStringLiteral("[×]( 1)89 ÷  9 = -1 あまり [-1]     ( 1)89 ÷  9 = [        ] あまり [        ]");
    QTest::newRow("wide entry takes the room it needs")
        << 17 << 3 << "123"
        << "0" << QStringLiteral("[×]( 1)17 ÷  3 = 123 あまり [ 0]     ( 1)17 ÷  3 = [        ] あまり [        ]");
}

void TestResultsReport::problemLine()
{
    QFETCH(int, dividend);
    QFETCH(int, divisor);
    QFETCH(QString, quotient);
    QFETCH(QString, remainder);
    QFETCH(QString, line);

    Drill drill(stoppedClock(timeDrawing({{dividend, divisor}})));
    drill.reseed();
    drill.drawNext();
    if (!quotient.isEmpty()
        && drill.checkAnswer(quotient.toStdString(), remainder.toStdString()).kind == CheckOutcome::Kind::Right)
        drill.countRightAnswer();
    drill.drawNext();
    const QStringList report = reportOf(drill, "x");
    QCOMPARE(report.size(), 5);
    QCOMPARE(report[4], line);
}

void TestResultsReport::summaryWithNothingAnswered_data()
{
    QTest::addColumn<int>("draws");
    QTest::newRow("before the first problem") << 0;
    QTest::newRow("first problem shown") << 1;
}

void TestResultsReport::summaryWithNothingAnswered()
{
    QFETCH(int, draws);
    Drill drill;
    for (int i = 0; i < draws; ++i)
        drill.drawNext();
    const QStringList report = reportOf(drill, "");
    QCOMPARE(report.size(), 4);
    QCOMPARE(report[0], QStringLiteral("    あまりのある わりざん の れんしゅう　[ ]"));
    QCOMPARE(report[2], QStringLiteral("       もんだい数：0   せいかい数： 0   せいとう率：なし"));
}

void TestResultsReport::fullRunListsAllFiveHundred()
{
    Drill drill;
    for (int n = 0; n < Drill::kMaxProblems; ++n) {
        const Problem p = drill.drawNext().value();
        if (n % 4 == 0) {
            drill.checkAnswer(std::to_string(p.quotient), std::to_string(p.remainder));
            drill.countRightAnswer();
        }
    }
    drill.drawNext();
    const QStringList report = reportOf(drill, "a");
    QCOMPARE(report.size(), 4 + Drill::kMaxProblems);
    QCOMPARE(report[2], QStringLiteral("       もんだい数：500   せいかい数： 125   せいとう率：25.0 %"));
    QVERIFY(report.last().startsWith(QStringLiteral("[×](500)")));
    QCOMPARE(report.last().size(), report[4].size() + 2);  // 83 cells from problem 100 on
}

QTEST_APPLESS_MAIN(TestResultsReport)
#include "tst_results_report.moc"
