// SPDX-License-Identifier: GPL-3.0-or-later
#include "Drill.h"
#include "KnownRun.h"
#include "ResultsFile.h"

#include <QTest>

using namespace mokupita;

namespace {
QByteArray fileBytes(const Drill& drill)
{
    const std::string bytes = resultsFileBytes(resultsFileLines(drill));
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
    QCOMPARE(fileBytes(playTwoAnswers()), twoAnswersFileBytes());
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
    Drill drill;
    for (int i = 0; i < draws; ++i)
        drill.drawNext();
    const auto lines = resultsFileLines(drill);
    QCOMPARE(lines.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(lines[0]), QStringLiteral("\"もんだい数：0 せいかい数：0\""));
    QVERIFY(fileBytes(drill).endsWith("0\"\r\n"));
}

void TestResultsFile::passedOverProblemShowsEmptyMarks()
{
    Drill drill(stoppedClock(timeDrawing({{17, 3}})));
    drill.reseed();
    drill.drawNext();
    drill.drawNext();  // the first was passed over
    const auto lines = resultsFileLines(drill);
    QCOMPARE(lines.size(), std::size_t(2));
    QCOMPARE(QString::fromStdString(lines[1]), QStringLiteral("\"1\",\"×\",\"17÷3=-1 あまり -1\""));
}

void TestResultsFile::fullRunListsAllFiveHundred()
{
    Drill drill;
    for (int n = 0; n < Drill::kMaxProblems; ++n) {
        const Problem p = drill.drawNext().value();
        drill.checkAnswer(std::to_string(p.quotient), std::to_string(p.remainder));
        drill.countRightAnswer();
    }
    QVERIFY(!drill.drawNext().has_value());
    const auto lines = resultsFileLines(drill);
    QCOMPARE(lines.size(), std::size_t(Drill::kMaxProblems + 1));
    QCOMPARE(QString::fromStdString(lines[0]), QStringLiteral("\"もんだい数：500 せいかい数：500\""));
    QVERIFY(QString::fromStdString(lines.back()).startsWith(QStringLiteral("\"500\",\"○\",\"")));
}

QTEST_APPLESS_MAIN(TestResultsFile)
#include "tst_results_file.moc"
