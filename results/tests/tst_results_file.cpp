// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayedRun.h"
#include "ResultsFile.h"

#include <QTest>

namespace {
QByteArray FileBytes()
{
    const std::string bytes = ResultsFileBytes(ResultsFileLines());
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

QByteArray Cp932(const char* hex) { return QByteArray::fromHex(hex); }
}  // namespace

class TestResultsFile : public QObject {
    Q_OBJECT
private slots:
    void init() { Reset(); }

    void twoAnswersByteForByte();
    void nothingAnsweredWritesZeroCounts_data();
    void nothingAnsweredWritesZeroCounts();
    void passedOverProblemShowsEmptyMarks();
    void fullRunListsAllFiveHundred();
};

void TestResultsFile::twoAnswersByteForByte()
{
    PlayTwoAnswers();
    // "もんだい数：2 せいかい数：1" / "1","○","23÷5=4 あまり 3" / "2","×","17÷3=4 あまり 2"
    const QByteArray expected =
        "\"" + Cp932("82e082f182be82a290948146") + "2" + Cp932("2082b982a282a982a290948146") + "1\"\r\n"
        + "\"1\",\"" + Cp932("819b") + "\",\"23" + Cp932("8180") + "5=4 " + Cp932("82a082dc82e8") + " 3\"\r\n"
        + "\"2\",\"" + Cp932("817e") + "\",\"17" + Cp932("8180") + "3=4 " + Cp932("82a082dc82e8") + " 2\"\r\n";
    QCOMPARE(FileBytes(), expected);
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
    for (int i = 0; i < draws; ++i)
        DrawNext();
    const auto lines = ResultsFileLines();
    QCOMPARE(lines.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(lines[0]), QStringLiteral("\"もんだい数：0 せいかい数：0\""));
    QVERIFY(FileBytes().endsWith("0\"\r\n"));
}

void TestResultsFile::passedOverProblemShowsEmptyMarks()
{
    ShowKnownProblem(3, 5, 2);
    ShowKnownProblem(4, 2, 1);  // the first was passed over
    const auto lines = ResultsFileLines();
    QCOMPARE(lines.size(), std::size_t(2));
    QCOMPARE(QString::fromStdString(lines[1]), QStringLiteral("\"1\",\"×\",\"17÷3=-1 あまり -1\""));
}

void TestResultsFile::fullRunListsAllFiveHundred()
{
    for (int n = 0; n < kMaxProblems; ++n) {
        DrawNext();
        const TProblem& p = Problems[static_cast<std::size_t>(ProblemNo)];
        Answer(p.Quotient, p.Remainder);
    }
    QVERIFY(!DrawNext().has_value());
    const auto lines = ResultsFileLines();
    QCOMPARE(lines.size(), std::size_t(kMaxProblems + 1));
    QCOMPARE(QString::fromStdString(lines[0]), QStringLiteral("\"もんだい数：500 せいかい数：500\""));
    QVERIFY(QString::fromStdString(lines.back()).startsWith(QStringLiteral("\"500\",\"○\",\"")));
}

QTEST_APPLESS_MAIN(TestResultsFile)
#include "tst_results_file.moc"
