// SPDX-License-Identifier: GPL-3.0-or-later
// The class's figures on a small known class, and the class table as the
// teacher saves it, byte for byte.
#include "runfiles/ClassFigures.h"
#include "runfiles/ClassTableFile.h"

#include <QTest>

#include <cstdlib>
#include <ctime>

using namespace mokupita;

Q_DECLARE_METATYPE(std::string)

namespace {

SavedProblem answered(std::int16_t number, std::int16_t dividend, std::int8_t divisor, bool right)
{
    const std::int32_t quotient = dividend / divisor;
    const std::int32_t remainder = dividend % divisor;
    return SavedProblem{number, divisor, dividend, quotient, right ? remainder : remainder + 1, right};
}

PupilRun pupil(const std::string& name, std::vector<SavedProblem> problems)
{
    PupilRun run;
    run.pupil = name;
    run.run.answeredCount = static_cast<std::int32_t>(problems.size());
    for (const SavedProblem& p : problems)
        run.run.rightCount += p.right ? 1 : 0;
    run.run.problems = std::move(problems);
    return run;
}

// Three pupils: 23 ÷ 5 missed by all three (twice by one), 17 ÷ 3 by two,
// 7 ÷ 2 and 40 ÷ 9 by one each.
const std::vector<PupilRun>& knownClass()
{
    static const std::vector<PupilRun> kRuns{
        pupil("あおい", {answered(1, 23, 5, false), answered(2, 17, 3, false), answered(3, 23, 5, false),
                         answered(4, 9, 1, true)}),
        pupil("はると", {answered(1, 23, 5, false), answered(2, 7, 2, false), answered(3, 17, 3, true)}),
        pupil("ゆい", {answered(1, 17, 3, false), answered(2, 23, 5, false), answered(3, 40, 9, false),
                       answered(4, 45, 5, true), answered(5, 10, 5, true)}),
    };
    return kRuns;
}

std::vector<const PupilRun*> pointers(const std::vector<PupilRun>& runs)
{
    std::vector<const PupilRun*> all;
    for (const PupilRun& run : runs)
        all.push_back(&run);
    return all;
}

QByteArray asBytes(const std::string& bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

class TestClassFigures : public QObject {
    Q_OBJECT
private slots:
    void tallyEachDivisor();
    void mostMissedFirst();
    void tableFileBytes_data();
    void tableFileBytes();
    void typedTableFileBytes_data();
    void typedTableFileBytes();
    void textsCp932Lacks();
    void tableRows();
};

void TestClassFigures::tallyEachDivisor()
{
    const auto tallies = divisorTallies(pointers(knownClass()));
    QCOMPARE(tallies.size(), std::size_t(9));
    // divisor: answered, right
    const int expected[9][2] = {{1, 1}, {1, 0}, {3, 1}, {0, 0}, {6, 2}, {0, 0}, {0, 0}, {0, 0}, {1, 0}};
    for (int d = 0; d < 9; ++d) {
        QCOMPARE(tallies[static_cast<std::size_t>(d)].divisor, d + 1);
        QCOMPARE(tallies[static_cast<std::size_t>(d)].answered, std::int64_t(expected[d][0]));
        QCOMPARE(tallies[static_cast<std::size_t>(d)].right, std::int64_t(expected[d][1]));
    }
}

void TestClassFigures::mostMissedFirst()
{
    const auto missed = mostMissed(pointers(knownClass()), 3);
    QCOMPARE(missed.size(), std::size_t(3));
    QCOMPARE(missed[0].dividend, std::int16_t(23));
    QCOMPARE(missed[0].divisor, std::int8_t(5));
    QCOMPARE(missed[0].pupils, 3);  // one pupil missed it twice: still three pupils
    QCOMPARE(missed[0].quotient(), std::int16_t(4));
    QCOMPARE(missed[0].remainder(), std::int16_t(3));
    QCOMPARE(missed[1].dividend, std::int16_t(17));
    QCOMPARE(missed[1].pupils, 2);
    // 7 ÷ 2 and 40 ÷ 9 both missed once: the smaller divisor first.
    QCOMPARE(missed[2].dividend, std::int16_t(7));
    QCOMPARE(missed[2].divisor, std::int8_t(2));
    QCOMPARE(mostMissed(pointers(knownClass()), 10).size(), std::size_t(4));
}

void TestClassFigures::tableFileBytes_data()
{
    QTest::addColumn<std::string>("field");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a name in kana") << std::string("たろう") << QByteArray::fromHex("82bd82eb82a4");
    QTest::newRow("a name with a quote") << std::string("a\"b") << QByteArray("a\"\"b");
    QTest::newRow("a character CP932 lacks") << std::string("김민준") << QByteArray("???");
    QTest::newRow("bytes that are not UTF-8 (already shown replaced)")
        << std::string("x\xef\xbf\xbdy") << QByteArray("x?y");
    QTest::newRow("bytes that are not UTF-8 (raw)") << std::string("x\xffy") << QByteArray("x?y");
    // What a spreadsheet would take for a formula is written as text.
    QTest::newRow("a name that is a formula") << std::string("=1+1") << QByteArray("'=1+1");
    QTest::newRow("a name beginning with +") << std::string("+81") << QByteArray("'+81");
    QTest::newRow("a name beginning with -") << std::string("-2") << QByteArray("'-2");
    QTest::newRow("a name beginning with @") << std::string("@x") << QByteArray("'@x");
    QTest::newRow("a name beginning with a tab") << std::string("\tx") << QByteArray("'\tx");
    QTest::newRow("a name beginning with a carriage return") << std::string("\rx") << QByteArray("'\rx");
    QTest::newRow("a formula that is quoted") << std::string("=\"a\"") << QByteArray("'=\"\"a\"\"");
    QTest::newRow("the signs within a name") << std::string("a=1+@-") << QByteArray("a=1+@-");
    QTest::newRow("a name of digits") << std::string("05") << QByteArray("05");
}

void TestClassFigures::tableFileBytes()
{
    QFETCH(std::string, field);
    QFETCH(QByteArray, bytes);
    const std::string file = classTableFileBytes({kClassTableHeader, {field, "2026/12/17 10:30", "2", "1", "50.0"}});
    // 名前,保存日時,問題数,正解数,正答率 in CP932, every field quoted, CR LF.
    const QByteArray header = "\"" + QByteArray::fromHex("96bc914f") + "\",\""
                              + QByteArray::fromHex("95db91b693fa8e9e") + "\",\""
                              + QByteArray::fromHex("96e291e89094") + "\",\"" + QByteArray::fromHex("90b389f09094")
                              + "\",\"" + QByteArray::fromHex("90b3939a97a6") + "\"\r\n";
    QCOMPARE(asBytes(file), header + "\"" + bytes + "\",\"2026/12/17 10:30\",\"2\",\"1\",\"50.0\"\r\n");
}

void TestClassFigures::typedTableFileBytes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<std::string>("field");
    QTest::addColumn<QByteArray>("bytes");
    const int text = static_cast<int>(TableCell::Kind::Text);
    const int number = static_cast<int>(TableCell::Kind::Number);
    const int time = static_cast<int>(TableCell::Kind::Time);
    QTest::newRow("a text that is a formula") << text << std::string("=1+1") << QByteArray("'=1+1");
    QTest::newRow("a text that looks like a change") << text << std::string("+2.0") << QByteArray("'+2.0");
    // A change of the program's own stays a number.
    QTest::newRow("a change up") << number << std::string("+2.0") << QByteArray("+2.0");
    QTest::newRow("a change down") << number << std::string("-3.0") << QByteArray("-3.0");
    QTest::newRow("a rate") << number << std::string("65.0") << QByteArray("65.0");
    QTest::newRow("a number cell holding no number") << number << std::string("-x") << QByteArray("'-x");
    QTest::newRow("a number cell holding a formula") << number << std::string("+1+1") << QByteArray("'+1+1");
    QTest::newRow("a time") << time << std::string("2026/12/17 10:30") << QByteArray("2026/12/17 10:30");
    QTest::newRow("a time cell holding a formula") << time << std::string("-1") << QByteArray("'-1");
}

void TestClassFigures::typedTableFileBytes()
{
    QFETCH(int, kind);
    QFETCH(std::string, field);
    QFETCH(QByteArray, bytes);
    const std::string file = classTableFileBytes(
        std::vector<TableRow>{{{TableCell::Kind::Text, "a"}}, {{static_cast<TableCell::Kind>(kind), field}}});
    QCOMPARE(asBytes(file), "\"a\"\r\n\"" + bytes + "\"\r\n");
}

void TestClassFigures::textsCp932Lacks()
{
    // The header is the program's own; a "?" typed in a name is no loss.
    const std::vector<TableRow> rows{
        {{TableCell::Kind::Text, "名前"}, {TableCell::Kind::Text, "𠮷"}},
        {{TableCell::Kind::Text, "𠮷田"}, {TableCell::Kind::Number, "12"}},
        {{TableCell::Kind::Text, "たろう?"}, {TableCell::Kind::Number, "3"}},
        {{TableCell::Kind::Text, "김민준"}, {TableCell::Kind::Number, "4"}},
        {{TableCell::Kind::Text, "𠮷田"}, {TableCell::Kind::Number, "5"}},
        {{TableCell::Kind::Text, "髙橋"}, {TableCell::Kind::Number, "6"}},
    };
    QVERIFY(mokupita::textsCp932Lacks(rows) == (std::vector<std::string>{"𠮷田", "김민준"}));
}

void TestClassFigures::tableRows()
{
    setenv("TZ", "JST-9", 1);  // a rule, not a zone file: no tzdata needed
    tzset();
    PupilRun twoThirds =
        pupil("1組/あおい", {answered(1, 23, 5, true), answered(2, 17, 3, true), answered(3, 7, 2, false)});
    twoThirds.savedAtSeconds = 1797471000;  // 2026-12-17 01:30 UTC
    PupilRun empty = pupil("はると", {});
    empty.savedAtSeconds = 1797471000;
    const auto rows = classTableRows({&twoThirds, &empty}, ",");
    QCOMPARE(rows.size(), std::size_t(3));
    QVERIFY(rows[0] == kClassTableHeader);
    QVERIFY(rows[1] == (std::vector<std::string>{"1組/あおい", "2026/12/17 10:30", "3", "2", "66,7"}));
    QVERIFY(rows[2] == (std::vector<std::string>{"はると", "2026/12/17 10:30", "0", "0", ""}));
}

QTEST_APPLESS_MAIN(TestClassFigures)
#include "tst_class_figures.moc"
