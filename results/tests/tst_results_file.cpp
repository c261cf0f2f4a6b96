// SPDX-License-Identifier: GPL-3.0-or-later
#include "Drill.h"
#include "KnownRun.h"
#include "ResultsFile.h"

#include <QTest>

namespace {
QByteArray FileBytes(const Drill& run)
{
    const std::string bytes = ResultsFileBytes(ResultsFileLines(run));
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}
}  // namespace

class TestResultsFile : public QObject {
    Q_OBJECT
private slots:
    void twoAnswersByteForByte();
    void nothingAnsweredWritesZeroCounts_data();
    void nothingAnsweredWritesZeroCounts();
    void passedOverProblemShowsEmptyMarks();
    void fullRunListsAllFiveHundred();
};

void TestResultsFile::twoAnswersByteForByte()
{
    QCOMPARE(FileBytes(PlayTwoAnswers()), TwoAnswersFileBytes());
}

void TestResultsFile::nothingAnsweredWritesZeroCounts_data()
{
    QTest::addColumn<int>("draws");
    QTest::newRow("before the first problem") << 0;
    QTest::newRow("first problem shown") << 1;
}

void TestResultsFile::nothingAnsweredWritesZeroCounts()
{
    QFETCH(int, draws);
    Drill run;
    for (int i = 0; i < draws; ++i)
        run.DrawNext();
    const auto lines = ResultsFileLines(run);
    QCOMPARE(lines.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(lines[0]), QStringLiteral("\"もんだい数：0 せいかい数：0\""));
    QVERIFY(FileBytes(run).endsWith("0\"\r\n"));
}

void TestResultsFile::passedOverProblemShowsEmptyMarks()
{
    Drill run(StoppedClock(TimeDrawing({{17, 3}})));
    run.Reseed();
    run.DrawNext();
    run.DrawNext();  // the first was passed over
    const auto lines = ResultsFileLines(run);
    QCOMPARE(lines.size(), std::size_t(2));
    QCOMPARE(QString::fromStdString(lines[1]), QStringLiteral("\"1\",\"×\",\"17÷3=-1 あまり -1\""));
}

void TestResultsFile::fullRunListsAllFiveHundred()
{
    Drill run;
    for (int n = 0; n < Drill::kMaxProblems; ++n) {
        const Problem p = run.DrawNext().value();
        run.CheckAnswer(std::to_string(p.quotient), std::to_string(p.remainder));
        run.CountRightAnswer();
    }
    QVERIFY(!run.DrawNext().has_value());
    const auto lines = ResultsFileLines(run);
    QCOMPARE(lines.size(), std::size_t(Drill::kMaxProblems + 1));
    QCOMPARE(QString::fromStdString(lines[0]), QStringLiteral("\"もんだい数：500 せいかい数：500\""));
    QVERIFY(QString::fromStdString(lines.back()).startsWith(QStringLiteral("\"500\",\"○\",\"")));
}

QTEST_APPLESS_MAIN(TestResultsFile)
#include "tst_results_file.moc"
