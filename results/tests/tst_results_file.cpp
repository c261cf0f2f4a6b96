// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/Drill.h"
#include "results/Cp932.h"
#include "results/ResultsFile.h"
#include "results/ResultsFileWords.h"
#include "tests/support/KnownRun.h"

#include <QTest>

using namespace mokupita;

namespace {
QByteArray fileBytes(const Drill& drill)
{
    const std::string bytes = resultsFileBytes(resultsFileLines(drill));
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

QByteArray bytesOf(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}
}  // namespace

class TestResultsFile : public QObject {
    Q_OBJECT
private slots:
    void twoAnswersByteForByte();
    void wordsInBothEncodings_data();
    void wordsInBothEncodings();
    void nothingAnsweredWritesZeroCounts_data();
    void nothingAnsweredWritesZeroCounts();
    void passedOverProblemShowsEmptyMarks();
    void fullRunListsAllFiveHundred();
};

void TestResultsFile::twoAnswersByteForByte()
{
    QCOMPARE(fileBytes(playTwoAnswers()), twoAnswersFileBytes());
}

// The reader compares a file's bytes with the CP932 words, written by hand:
// they must be what the writer's conversion makes of the UTF-8 words.
void TestResultsFile::wordsInBothEncodings_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("cp932");
    QTest::newRow("problems count") << bytesOf(kUtf8FileWords.problemsCount)
                                    << bytesOf(kCp932FileWords.problemsCount);
    QTest::newRow("right count") << bytesOf(kUtf8FileWords.rightCount) << bytesOf(kCp932FileWords.rightCount);
    QTest::newRow("right mark") << bytesOf(kUtf8FileWords.rightMark) << bytesOf(kCp932FileWords.rightMark);
    QTest::newRow("wrong mark") << bytesOf(kUtf8FileWords.wrongMark) << bytesOf(kCp932FileWords.wrongMark);
    QTest::newRow("divide") << bytesOf(kUtf8FileWords.divide) << bytesOf(kCp932FileWords.divide);
    QTest::newRow("remainder") << bytesOf(kUtf8FileWords.remainder) << bytesOf(kCp932FileWords.remainder);
}

void TestResultsFile::wordsInBothEncodings()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, cp932);
    QVERIFY(!utf8.isEmpty());
    QCOMPARE(QByteArray::fromStdString(utf8ToCp932(utf8.toStdString())), cp932);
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
