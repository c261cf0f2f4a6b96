// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayedRun.h"
#include "ResultsReport.h"

#include <QTest>

namespace {
QStringList Report(const char* name)
{
    QStringList lines;
    for (const std::string& line : ReportLines(name))
        lines << QString::fromStdString(line);
    return lines;
}
}  // namespace

class TestResultsReport : public QObject {
    Q_OBJECT
private slots:
    void init() { Reset(); }

    void twoAnswersGiveTheWholeReport();
    void problemLine_data();
    void problemLine();
    void summaryWithNothingAnswered_data();
    void summaryWithNothingAnswered();
    void fullRunListsAllFiveHundred();
};

void TestResultsReport::twoAnswersGiveTheWholeReport()
{
    PlayTwoAnswers();
    const QStringList expected{
        QStringLiteral("    あまりのある わりざん の れんしゅう　[たろう ]"),
        QString(),
        QStringLiteral("       もんだい数：2   せいかい数： 1   せいとう率：50.0 %"),
        QString(),
        QStringLiteral("[○]( 1)23 ÷  5 =  4 あまり [ 3]     ( 1)23 ÷  5 = [        ] あまり [        ]"),
        QStringLiteral("[×]( 2)17 ÷  3 =  4 あまり [ 2]     ( 2)17 ÷  3 = [        ] あまり [        ]"),
    };
    QCOMPARE(Report("たろう"), expected);
}

void TestResultsReport::problemLine_data()
{
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("quotient");
    QTest::addColumn<int>("remainder");
    QTest::addColumn<int>("enteredQuotient");
    QTest::addColumn<int>("enteredRemainder");
    QTest::addColumn<QString>("line");

    QTest::newRow("single digits padded")
        << 2 << 3 << 1 << 3 << 1
        << QStringLiteral("[○]( 1) 7 ÷  2 =  3 あまり [ 1]     ( 1) 7 ÷  2 = [        ] あまり [        ]");
    QTest::newRow("passed over: empty marks fill the field")
        << 9 << 9 << 8 << -1 << -1
        << QStringLiteral("[×]( 1)89 ÷  9 = -1 あまり [-1]     ( 1)89 ÷  9 = [        ] あまり [        ]");
    QTest::newRow("wide entry takes the room it needs")
        << 3 << 5 << 2 << 123 << 0
        << QStringLiteral("[×]( 1)17 ÷  3 = 123 あまり [ 0]     ( 1)17 ÷  3 = [        ] あまり [        ]");
}

void TestResultsReport::problemLine()
{
    QFETCH(int, divisor);
    QFETCH(int, quotient);
    QFETCH(int, remainder);
    QFETCH(int, enteredQuotient);
    QFETCH(int, enteredRemainder);
    QFETCH(QString, line);

    ShowKnownProblem(divisor, quotient, remainder);
    if (enteredQuotient != -1)
        Answer(enteredQuotient, enteredRemainder);
    DrawNext();
    const QStringList report = Report("x");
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
    for (int i = 0; i < draws; ++i)
        DrawNext();
    const QStringList report = Report("");
    QCOMPARE(report.size(), 4);
    QCOMPARE(report[0], QStringLiteral("    あまりのある わりざん の れんしゅう　[ ]"));
    QCOMPARE(report[2], QStringLiteral("       もんだい数：0   せいかい数： 0   せいとう率：なし"));
}

void TestResultsReport::fullRunListsAllFiveHundred()
{
    for (int n = 0; n < kMaxProblems; ++n) {
        DrawNext();
        if (n % 4 == 0) {
            const TProblem& p = Problems[static_cast<std::size_t>(ProblemNo)];
            Answer(p.Quotient, p.Remainder);
        }
    }
    DrawNext();
    const QStringList report = Report("a");
    QCOMPARE(report.size(), 4 + kMaxProblems);
    QCOMPARE(report[2], QStringLiteral("       もんだい数：500   せいかい数： 125   せいとう率：25.0 %"));
    QVERIFY(report.last().startsWith(QStringLiteral("[×](500)")));
    QCOMPARE(report.last().size(), report[4].size() + 2);  // 83 cells from problem 100 on
}

QTEST_APPLESS_MAIN(TestResultsReport)
#include "tst_results_report.moc"
