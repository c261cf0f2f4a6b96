// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the drill's file: every form a teacher may hand over gives the run
// the drill played, and a file that is not a whole run is refused with what
// is wrong, what the teacher can do, and the line.
#include "SavedForms.h"
#include "results/Cp932.h"
#include "runfiles/RunFileParser.h"
#include "tests/support/KnownRun.h"

#include <QTest>

using namespace mokupita;

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(mokupita::SavedForm)

namespace {

QString reasonOf(const std::variant<SavedRun, RefusedFile>& result)
{
    const auto* refused = std::get_if<RefusedFile>(&result);
    return refused != nullptr ? QString::fromStdString(refused->reason) : QString();
}

// The two-answer run's lines with line `index` (0 the first) replaced.
std::string twoAnswersWith(std::size_t index, const std::string& line)
{
    std::vector<std::string> lines{"\"もんだい数：2 せいかい数：1\"", "\"1\",\"○\",\"23÷5=4 あまり 3\"",
                                   "\"2\",\"×\",\"17÷3=4 あまり 2\""};
    if (index < lines.size())
        lines[index] = line;
    else
        lines.push_back(line);
    std::string text;
    for (const std::string& l : lines)
        text += l + "\r\n";
    return utf8ToCp932(text);
}

}  // namespace

class TestRunFile : public QObject {
    Q_OBJECT
private slots:
    void drillsOwnFile();
    void savedAgain_data();
    void savedAgain();
    void refused_data();
    void refused();
    void fullRunAndOneMore();
};

void TestRunFile::drillsOwnFile()
{
    const QByteArray bytes = twoAnswersFileBytes();
    const auto result = parseRunFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    QVERIFY2(std::holds_alternative<SavedRun>(result), qPrintable(reasonOf(result)));
    const SavedRun& run = std::get<SavedRun>(result);
    QCOMPARE(run.answeredCount, 2);
    QCOMPARE(run.rightCount, 1);
    QCOMPARE(run.problems.size(), std::size_t(2));
    QCOMPARE(run.problems[0], (SavedProblem{1, 5, 23, 4, 3, true}));
    QCOMPARE(run.problems[1], (SavedProblem{2, 3, 17, 4, 2, false}));
    QCOMPARE(rightAnswerRate(run).value(), 50.0f);
}

void TestRunFile::savedAgain_data()
{
    QTest::addColumn<SavedForm>("form");
    // What each program writes, as seen in their files: the drill quotes
    // every field; Calc quotes text only and pads the first line to the
    // widest row; Excel quotes nothing.
    QTest::newRow("as the drill writes it") << SavedForm{};
    QTest::newRow("Excel, CSV (comma delimited): CP932 unquoted")
        << SavedForm{true, false, false, false, true, 2, false};
    QTest::newRow("Excel, CSV UTF-8: byte order mark, unquoted")
        << SavedForm{false, true, false, false, true, 2, false};
    QTest::newRow("Calc, UTF-8: text quoted, LF, padded") << SavedForm{false, false, false, true, false, 2, false};
    QTest::newRow("Calc, Japanese: CP932, text quoted, LF") << SavedForm{true, false, false, true, false, 2, false};
    QTest::newRow("UTF-8 with an empty last line") << SavedForm{false, false, false, false, false, 0, true};
    QTest::newRow("CR LF with an empty last line") << SavedForm{true, false, true, true, true, 0, true};
    QTest::newRow("every field quoted, padded with quoted empty fields")
        << SavedForm{true, false, true, true, true, 2, false, true};
}

void TestRunFile::savedAgain()
{
    QFETCH(SavedForm, form);
    const PlayedRun& played = playedRun();
    const auto result = parseRunFile(savedBytes(played.lines, form));
    QVERIFY2(std::holds_alternative<SavedRun>(result), qPrintable(reasonOf(result)));
    const SavedRun& run = std::get<SavedRun>(result);
    QCOMPARE(run.answeredCount, played.expected.answeredCount);
    QCOMPARE(run.rightCount, played.expected.rightCount);
    QVERIFY(run.problems == played.expected.problems);
    // The run is varied enough to show every kind of line.
    QVERIFY(played.expected.answeredCount == 40);
    QVERIFY(std::any_of(run.problems.begin(), run.problems.end(),
                        [](const SavedProblem& p) { return p.enteredQuotient == -1 && p.enteredRemainder == -1; }));
    QVERIFY(std::any_of(run.problems.begin(), run.problems.end(),
                        [](const SavedProblem& p) { return p.enteredQuotient != -1 && p.enteredRemainder == -1; }));
    QVERIFY(std::any_of(run.problems.begin(), run.problems.end(), [](const SavedProblem& p) {
        return p.enteredQuotient == -2 && p.enteredRemainder == 3 && !p.right;
    }));
    QVERIFY(run.problems.capacity() == run.problems.size());
}

void TestRunFile::refused_data()
{
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty")
        << std::string()
        << QStringLiteral(
               "ファイルが空です（保存の途中で止まったか、中身が消されました）。ドリルでもう一度保存するか、書き換える前のファイルに戻してください。");
    QTest::newRow("binary (a PNG's first bytes)")
        << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
        << QStringLiteral(
               "ドリルの記録ではありません（文字のファイルではなく、画像や表計算ソフトのファイルなどです）。表計算ソフトで開いて保存したものなら、「CSV」の形式で保存し直してください。");
    QTest::newRow("another CSV")
        << std::string("name,score\r\ntaro,3\r\n")
        << QStringLiteral(
               "ドリルの記録ではありません（最初の行が「もんだい数：」で始まっていません）。ほかの CSV ファイルなら、このフォルダーの外に移してください。（1 行目）");
    QTest::newRow("summary without its counts")
        << twoAnswersWith(0, "\"もんだい数：2\"")
        << QStringLiteral(
               "最初の行の「もんだい数」と「せいかい数」が読めません。ファイルが壊れているか、ドリルのあとで書き換えられています。ドリルでもう一度保存するか、書き換える前のファイルに戻してください。（1 行目）");
    QTest::newRow("line cut short")
        << twoAnswersWith(2, "\"2\",\"×\",\"17÷3=4 あま")
        << QStringLiteral(
               "問題の行が、番号、○か×、問題と答えの 3 つの欄の形になっていません。ファイルが壊れているか、ドリルのあとで書き換えられています。ドリルでもう一度保存するか、書き換える前のファイルに戻してください。（3 行目）");
    QTest::newRow("problem cut short")
        << twoAnswersWith(2, "\"2\",\"×\",\"17÷3=4 あま\"")
        << QStringLiteral(
               "問題と答えの欄が「23÷5=4 あまり 3」のような形になっていません。ファイルが壊れているか、ドリルのあとで書き換えられています。ドリルでもう一度保存するか、書き換える前のファイルに戻してください。（3 行目）");
    QTest::newRow("a field missing")
        << twoAnswersWith(2, "\"2\",\"17÷3=4 あまり 2\"")
        << QStringLiteral(
               "問題の行が、番号、○か×、問題と答えの 3 つの欄の形になっていません。ファイルが壊れているか、ドリルのあとで書き換えられています。ドリルでもう一度保存するか、書き換える前のファイルに戻してください。（3 行目）");
    QTest::newRow("numbers out of order")
        << twoAnswersWith(2, "\"3\",\"×\",\"17÷3=4 あまり 2\"")
        << QStringLiteral(
               "問題の番号が 3 です（ここは 2 のはずです。番号は 1 から順に並びます）。問題の行が抜けたか、並べ替えられています。ドリルでもう一度保存するか、書き換える前のファイルに戻してください。（3 行目）");
    QTest::newRow("not a mark")
        << twoAnswersWith(2, "\"2\",\"△\",\"17÷3=4 あまり 2\"")
        << QStringLiteral(
               "2 つ目の欄が「○」でも「×」でもありません。ファイルが壊れているか、ドリルのあとで書き換えられています。ドリルでもう一度保存するか、書き換える前のファイルに戻してください。（3 行目）");
    QTest::newRow("divisor 0")
        << twoAnswersWith(2, "\"2\",\"×\",\"17÷0=4 あまり 2\"")
        << QStringLiteral(
               "割る数が 0 です（ドリルの割る数は 1 から 9 です）。ファイルが壊れているか、ドリルのあとで書き換えられています。ドリルでもう一度保存するか、書き換える前のファイルに戻してください。（3 行目）");
    QTest::newRow("divisor 10")
        << twoAnswersWith(2, "\"2\",\"×\",\"55÷10=5 あまり 5\"")
        << QStringLiteral(
               "割る数が 10 です（ドリルの割る数は 1 から 9 です）。ファイルが壊れているか、ドリルのあとで書き換えられています。ドリルでもう一度保存するか、書き換える前のファイルに戻してください。（3 行目）");
    QTest::newRow("dividend beyond the drill's")
        << twoAnswersWith(2, "\"2\",\"×\",\"90÷9=4 あまり 2\"")
        << QStringLiteral(
               "割られる数が 90 です（割る数が 9 のとき、ドリルの割られる数は 9 から 89 です）。ファイルが壊れているか、ドリルのあとで書き換えられています。ドリルでもう一度保存するか、書き換える前のファイルに戻してください。（3 行目）");
    QTest::newRow("right answer marked wrong")
        << twoAnswersWith(2, "\"2\",\"×\",\"17÷3=5 あまり 2\"")
        << QStringLiteral(
               "答えが合っているのに「×」がついています。ファイルが壊れているか、ドリルのあとで書き換えられています。ドリルでもう一度保存するか、書き換える前のファイルに戻してください。（3 行目）");
    QTest::newRow("wrong answer marked right")
        << twoAnswersWith(2, "\"2\",\"○\",\"17÷3=4 あまり 2\"")
        << QStringLiteral(
               "答えが違うのに「○」がついています。ファイルが壊れているか、ドリルのあとで書き換えられています。ドリルでもう一度保存するか、書き換える前のファイルに戻してください。（3 行目）");
    QTest::newRow("remainder without a quotient")
        << twoAnswersWith(2, "\"2\",\"×\",\"17÷3=-1 あまり 2\"")
        << QStringLiteral(
               "答えの商がない（-1）のに、あまりが 2 です。ファイルが壊れているか、ドリルのあとで書き換えられています。ドリルでもう一度保存するか、書き換える前のファイルに戻してください。（3 行目）");
    QTest::newRow("a line more than counted")
        << twoAnswersWith(3, "\"3\",\"×\",\"17÷3=4 あまり 1\"")
        << QStringLiteral(
               "問題の行が多すぎます（もんだい数は 2、問題の行は 3 行です）。ファイルが壊れているか、ドリルのあとで書き換えられています。ドリルでもう一度保存するか、書き換える前のファイルに戻してください。（1 行目）");
    QTest::newRow("a line fewer than counted (a file cut short)")
        << twoAnswersWith(0, "\"もんだい数：3 せいかい数：1\"")
        << QStringLiteral(
               "問題の行が足りません（もんだい数は 3、問題の行は 2 行です）。ファイルの終わりが欠けています。ドリルでもう一度保存するか、書き換える前のファイルに戻してください。（1 行目）");
    QTest::newRow("a right count the marks do not have")
        << twoAnswersWith(0, "\"もんだい数：2 せいかい数：2\"")
        << QStringLiteral(
               "せいかい数と「○」の数が合いません（せいかい数は 2、「○」の行は 1 行です）。ファイルが壊れているか、ドリルのあとで書き換えられています。ドリルでもう一度保存するか、書き換える前のファイルに戻してください。（1 行目）");
    QTest::newRow("an empty line between problems")
        << twoAnswersWith(1, "")
        << QStringLiteral(
               "問題の行の間に空の行があります。ファイルが壊れているか、ドリルのあとで書き換えられています。ドリルでもう一度保存するか、書き換える前のファイルに戻してください。（2 行目）");
    QTest::newRow("a number with a leading zero")
        << twoAnswersWith(2, "\"02\",\"×\",\"17÷3=4 あまり 2\"")
        << QStringLiteral(
               "問題の番号「02」が数になっていません。ファイルが壊れているか、ドリルのあとで書き換えられています。ドリルでもう一度保存するか、書き換える前のファイルに戻してください。（3 行目）");
    // The field in the file's own encoding is not quoted into the reason.
    QTest::newRow("a number in full-width digits")
        << twoAnswersWith(2, "\"２\",\"×\",\"17÷3=4 あまり 2\"")
        << QStringLiteral(
               "問題の番号が数になっていません。ファイルが壊れているか、ドリルのあとで書き換えられています。"
               "ドリルでもう一度保存するか、書き換える前のファイルに戻してください。（3 行目）");
    QTest::newRow("byte order mark on a CP932 file")
        << "\xef\xbb\xbf" + twoAnswersWith(9, "")
        << QStringLiteral(
               "文字の書き方が合いません（UTF-8 の印があるのに、シフト JIS で書かれています）。ファイルが壊れているか、ドリルのあとで書き換えられています。ドリルでもう一度保存するか、書き換える前のファイルに戻してください。（1 行目）");
}

void TestRunFile::refused()
{
    QFETCH(std::string, bytes);
    QFETCH(QString, reason);
    QCOMPARE(reasonOf(parseRunFile(bytes)), reason);
}

void TestRunFile::fullRunAndOneMore()
{
    // 500 problems are the most a run holds; a 501st line is refused.
    std::string text = "\"もんだい数：500 せいかい数：0\"\r\n";
    for (int n = 1; n <= 500; ++n)
        text += "\"" + std::to_string(n) + "\",\"×\",\"1÷1=-1 あまり -1\"\r\n";
    const auto full = parseRunFile(utf8ToCp932(text));
    QVERIFY2(std::holds_alternative<SavedRun>(full), qPrintable(reasonOf(full)));
    QCOMPARE(std::get<SavedRun>(full).problems.size(), std::size_t(500));
    text += "\"501\",\"×\",\"1÷1=-1 あまり -1\"\r\n";
    QCOMPARE(
        reasonOf(parseRunFile(utf8ToCp932(text))),
        QStringLiteral(
            "問題が 501 問目まであります（ドリルの記録は 500 問までです）。ファイルが壊れているか、ドリルのあとで書き換えられています。ドリルでもう一度保存するか、書き換える前のファイルに戻してください。（502 行目）"));
}

QTEST_APPLESS_MAIN(TestRunFile)
#include "tst_run_file.moc"
