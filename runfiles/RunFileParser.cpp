// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the drill's file straight from its bytes. The drill writes only
// ASCII digits and signs and a handful of fixed words and marks, so the file
// is read by comparing bytes with the CP932 or the UTF-8 form of those
// (ResultsFileWords.h, where the drill's writer takes them), never by
// converting the whole text first. The first line tells which form the
// file is in; a spreadsheet that saved it again may have dropped the quotes,
// put a byte order mark in front, ended lines with LF alone, padded the rows
// with empty fields to the widest row, or left empty lines at the end.
#include "RunFileParser.h"

#include "drill/Drill.h"
#include "results/ResultsFileWords.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace mokupita {

namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// What the teacher can do about a damaged file: the run itself is gone
// once the drill is closed, so its file is saved again if it can be, or put
// back as it was before it was changed.
const std::string kSaveAgain = "ドリルでもう一度保存するか、書き換える前のファイルに戻してください。";
// Most damage that is not a cut comes from a program that changed the file.
const std::string kChanged = "ファイルが壊れているか、ドリルのあとで書き換えられています。";

// A reason says what is wrong first, then what to do, and last the line,
// for whoever looks into the file.
RefusedFile refusedAt(int line, const std::string& what, const std::string& todo = kChanged + kSaveAgain)
{
    return RefusedFile{what + "。" + todo + "（" + std::to_string(line) + " 行目）"};
}

// A field of the file as a reason quotes it: only short printable ASCII,
// since anything else is in the file's own encoding (CP932 or UTF-8) or
// damaged, and a reason is UTF-8; nothing for the rest.
std::string quoted(std::string_view text)
{
    const bool shown = !text.empty() && text.size() <= 12
                       && std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
    return shown ? "「" + std::string(text) + "」" : std::string();
}

// The next line and what follows it; LF or CR LF end a line, and the last
// one may have no end.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_rest(text) {}
    bool atEnd() const { return m_rest.empty(); }
    int number() const { return m_number; }
    std::string_view next()
    {
        ++m_number;
        const std::size_t end = m_rest.find('\n');
        std::string_view line = m_rest.substr(0, end);
        m_rest = end == std::string_view::npos ? std::string_view() : m_rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return line;
    }

private:
    std::string_view m_rest;
    int m_number = 0;
};

// The comma-separated fields of a line, each with or without its quotes.
// Nothing the drill writes holds a comma or a quote, so a field is cut at
// the next comma, and a quote inside a field is damage. Up to `wanted`
// fields are returned; any after them must be empty (a spreadsheet's
// padding). False when the line is not of that form or has fewer fields.
bool splitFields(std::string_view line, std::string_view* fields, std::size_t wanted)
{
    std::size_t count = 0;
    while (true) {
        const std::size_t comma = line.find(',');
        std::string_view field = line.substr(0, comma);
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
            field = field.substr(1, field.size() - 2);
        if (field.find('"') != std::string_view::npos)
            return false;
        if (count < wanted)
            fields[count] = field;
        else if (!field.empty())
            return false;
        ++count;
        if (comma == std::string_view::npos)
            break;
        line.remove_prefix(comma + 1);
    }
    return count >= wanted;
}

// A line a spreadsheet leaves after the last row: nothing, or empty fields.
bool isBlank(std::string_view line)
{
    return line.find_first_not_of(",\"") == std::string_view::npos;
}

// A decimal whole number written as the drill writes one: an optional "-",
// no leading zeros, within 32 bits. Takes it from the front of `text`.
bool takeNumber(std::string_view& text, std::int32_t& value)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    const char* digits = begin != end && *begin == '-' ? begin + 1 : begin;
    if (digits == end || *digits < '0' || *digits > '9')
        return false;
    if (*digits == '0' && digits + 1 != end && digits[1] >= '0' && digits[1] <= '9')
        return false;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || (value == 0 && digits != begin))
        return false;
    text.remove_prefix(static_cast<std::size_t>(stop - begin));
    return true;
}

bool takeWord(std::string_view& text, std::string_view word)
{
    if (text.substr(0, word.size()) != word)
        return false;
    text.remove_prefix(word.size());
    return true;
}

bool takeNumberToEnd(std::string_view text, std::int32_t& value)
{
    return takeNumber(text, value) && text.empty();
}

const std::string kSummaryForm = "最初の行の「もんだい数」と「せいかい数」が読めません";
const std::string kLineForm = "問題の行が、番号、○か×、問題と答えの 3 つの欄の形になっていません";
const std::string kProblemForm = "問題と答えの欄が「23÷5=4 あまり 3」のような形になっていません";

// The counts of the first line, and which words the file is written in.
std::variant<SavedRun, RefusedFile> readSummary(std::string_view line, const ResultsFileWords*& words)
{
    // Whether it is the drill's file at all is told by its first word.
    const std::string_view head = line.substr(line.substr(0, 1) == "\"" ? 1 : 0);
    if (head.substr(0, kCp932FileWords.problemsCount.size()) == kCp932FileWords.problemsCount)
        words = &kCp932FileWords;
    else if (head.substr(0, kUtf8FileWords.problemsCount.size()) == kUtf8FileWords.problemsCount)
        words = &kUtf8FileWords;
    else
        return refusedAt(1, "ドリルの記録ではありません（最初の行が「もんだい数：」で始まっていません）",
                         "ほかの CSV ファイルなら、このフォルダーの外に移してください。");
    std::string_view field;
    if (!splitFields(line, &field, 1))
        return refusedAt(1, kSummaryForm);
    SavedRun run;
    field.remove_prefix(words->problemsCount.size());
    if (!takeNumber(field, run.answeredCount) || !takeWord(field, words->rightCount)
        || !takeNumberToEnd(field, run.rightCount))
        return refusedAt(1, kSummaryForm);
    if (run.answeredCount < 0 || run.answeredCount > Drill::kMaxProblems)
        return refusedAt(1, "最初の行のもんだい数が " + std::to_string(run.answeredCount)
                                + " です（ドリルの記録は 0 から " + std::to_string(Drill::kMaxProblems)
                                + " 問です）");
    if (run.rightCount < 0 || run.rightCount > run.answeredCount)
        return refusedAt(1, "最初の行のせいかい数が " + std::to_string(run.rightCount) + " です（0 から もんだい数の "
                                + std::to_string(run.answeredCount) + " までのはずです）");
    return run;
}

// The numbers of a problem line as written, before they are checked.
struct ProblemFields {
    std::int32_t number = 0;
    bool markedRight = false;
    std::int32_t dividend = 0;
    std::int32_t divisor = 0;
    std::int32_t quotient = 0;
    std::int32_t remainder = 0;
};

// The usual line, as the drill or a spreadsheet writes it, taken in one
// pass: each field quoted or not, nothing after the third. Any other line
// goes the long way (readProblemFields), which says what is wrong with it.
class FastScan {
public:
    FastScan(std::string_view line, const ResultsFileWords& words)
        : m_at(line.data()), m_end(line.data() + line.size()), m_words(words)
    {
    }

    bool scan(ProblemFields& f)
    {
        return open() && number(f.number) && close() && comma() && open() && mark(f.markedRight) && close() && comma()
               && open() && number(f.dividend) && word(m_words.divide) && number(f.divisor) && word("=")
               && number(f.quotient) && word(m_words.remainder) && number(f.remainder) && close() && m_at == m_end;
    }

private:
    bool open()
    {
        m_quoted = m_at != m_end && *m_at == '"';
        m_at += m_quoted ? 1 : 0;
        return true;
    }
    bool close()
    {
        if (!m_quoted)
            return true;
        if (m_at == m_end || *m_at != '"')
            return false;
        ++m_at;
        return true;
    }
    bool comma() { return m_at != m_end && *m_at++ == ','; }
    bool word(std::string_view w)
    {
        if (static_cast<std::size_t>(m_end - m_at) < w.size() || std::memcmp(m_at, w.data(), w.size()) != 0)
            return false;
        m_at += w.size();
        return true;
    }
    bool mark(bool& right)
    {
        right = word(m_words.rightMark);
        return right || word(m_words.wrongMark);
    }
    // As takeNumber: an optional "-", no leading zeros, within 32 bits.
    bool number(std::int32_t& value)
    {
        const bool negative = m_at != m_end && *m_at == '-';
        const char* digits = m_at + (negative ? 1 : 0);
        const char* p = digits;
        std::int64_t whole = 0;
        while (p != m_end && static_cast<unsigned char>(*p - '0') < 10 && p - digits < 11)
            whole = whole * 10 + (*p++ - '0');
        const auto count = p - digits;
        if (count == 0 || count > 10 || (count > 1 && *digits == '0') || (negative && whole == 0))
            return false;
        whole = negative ? -whole : whole;
        if (whole < INT32_MIN || whole > INT32_MAX)
            return false;
        value = static_cast<std::int32_t>(whole);
        m_at = p;
        return true;
    }

    const char* m_at;
    const char* m_end;
    const ResultsFileWords& m_words;
    bool m_quoted = false;
};

std::optional<RefusedFile> readProblemFields(std::string_view line, int lineNumber, const ResultsFileWords& words,
                                             ProblemFields& f)
{
    std::string_view fields[3];
    if (!splitFields(line, fields, 3))
        return refusedAt(lineNumber, kLineForm);
    if (!takeNumberToEnd(fields[0], f.number))
        return refusedAt(lineNumber, "問題の番号" + quoted(fields[0]) + "が数になっていません");
    f.markedRight = fields[1] == words.rightMark;
    if (!f.markedRight && fields[1] != words.wrongMark)
        return refusedAt(lineNumber, "2 つ目の欄が「○」でも「×」でもありません");
    std::string_view text = fields[2];
    if (!takeNumber(text, f.dividend) || !takeWord(text, words.divide) || !takeNumber(text, f.divisor)
        || !takeWord(text, "=") || !takeNumber(text, f.quotient) || !takeWord(text, words.remainder)
        || !takeNumberToEnd(text, f.remainder))
        return refusedAt(lineNumber, kProblemForm);
    return std::nullopt;
}

// What the drill's rules say of a problem line, the problem numbered
// `expected`.
std::optional<RefusedFile> checkProblem(const ProblemFields& f, int lineNumber, std::int32_t expected,
                                        SavedProblem& problem)
{
    if (f.number != expected)
        return refusedAt(lineNumber,
                         "問題の番号が " + std::to_string(f.number) + " です（ここは " + std::to_string(expected)
                             + " のはずです。番号は 1 から順に並びます）",
                         "問題の行が抜けたか、並べ替えられています。" + kSaveAgain);
    if (f.number > Drill::kMaxProblems)
        return refusedAt(lineNumber, "問題が " + std::to_string(Drill::kMaxProblems + 1)
                                         + " 問目まであります（ドリルの記録は " + std::to_string(Drill::kMaxProblems)
                                         + " 問までです）");
    if (f.divisor < 1 || f.divisor > 9)
        return refusedAt(lineNumber,
                         "割る数が " + std::to_string(f.divisor) + " です（ドリルの割る数は 1 から 9 です）");
    // The drill draws the quotient from 1 to 9 and the remainder below the
    // divisor, so the dividend lies between the divisor and ten times it.
    if (f.dividend < f.divisor || f.dividend > 10 * f.divisor - 1)
        return refusedAt(lineNumber, "割られる数が " + std::to_string(f.dividend) + " です（割る数が "
                                         + std::to_string(f.divisor) + " のとき、ドリルの割られる数は "
                                         + std::to_string(f.divisor) + " から " + std::to_string(10 * f.divisor - 1)
                                         + " です）");
    // The quotient is stored first and the remainder only after it, so a
    // remainder without a quotient is something the drill never writes.
    if (f.quotient == -1 && f.remainder != -1)
        return refusedAt(lineNumber, "答えの商がない（-1）のに、あまりが " + std::to_string(f.remainder) + " です");
    problem.number = static_cast<std::int16_t>(f.number);
    problem.divisor = static_cast<std::int8_t>(f.divisor);
    problem.dividend = static_cast<std::int16_t>(f.dividend);
    problem.enteredQuotient = f.quotient;
    problem.enteredRemainder = f.remainder;
    problem.right = f.markedRight;
    const bool answerRight = f.quotient == problem.quotient() && f.remainder == problem.remainder();
    if (answerRight != f.markedRight)
        return refusedAt(lineNumber, answerRight ? "答えが合っているのに「×」がついています"
                                                 : "答えが違うのに「○」がついています");
    return std::nullopt;
}

}  // namespace

std::variant<SavedRun, RefusedFile> parseRunFile(std::string_view bytes)
{
    if (bytes.empty())
        return RefusedFile{"ファイルが空です（保存の途中で止まったか、中身が消されました）。" + kSaveAgain};
    // No text file holds a zero byte; a picture, a spreadsheet's own file or
    // a UTF-16 text does.
    if (std::memchr(bytes.data(), '\0', bytes.size()) != nullptr)
        return RefusedFile{
            "ドリルの記録ではありません（文字のファイルではなく、画像や表計算ソフトのファイルなどです）。"
            "表計算ソフトで開いて保存したものなら、「CSV」の形式で保存し直してください。"};
    const bool byteOrderMark = bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark;
    if (byteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());

    LineReader lines(bytes);
    const ResultsFileWords* words = nullptr;
    auto summary = readSummary(lines.next(), words);
    if (auto* refused = std::get_if<RefusedFile>(&summary))
        return *refused;
    if (byteOrderMark && words != &kUtf8FileWords)
        return refusedAt(1, "文字の書き方が合いません（UTF-8 の印があるのに、シフト JIS で書かれています）");
    SavedRun run = std::move(std::get<SavedRun>(summary));
    // The first line says how many lines follow: room for exactly those.
    run.problems.reserve(static_cast<std::size_t>(run.answeredCount));

    std::int32_t marksRight = 0;
    while (!lines.atEnd()) {
        const std::string_view line = lines.next();
        if (isBlank(line)) {
            // Empty lines may only close the file.
            LineReader rest = lines;
            while (!rest.atEnd())
                if (!isBlank(rest.next()))
                    return refusedAt(lines.number(), "問題の行の間に空の行があります");
            break;
        }
        const std::int32_t expected = static_cast<std::int32_t>(run.problems.size()) + 1;
        ProblemFields fields;
        if (!FastScan(line, *words).scan(fields))
            if (auto refused = readProblemFields(line, lines.number(), *words, fields))
                return std::move(*refused);
        SavedProblem problem;
        if (auto refused = checkProblem(fields, lines.number(), expected, problem))
            return std::move(*refused);
        run.problems.push_back(problem);
        marksRight += problem.right ? 1 : 0;
    }
    const auto lineCount = static_cast<std::int32_t>(run.problems.size());
    if (lineCount < run.answeredCount)
        return refusedAt(1,
                         "問題の行が足りません（もんだい数は " + std::to_string(run.answeredCount) + "、問題の行は "
                             + std::to_string(lineCount) + " 行です）",
                         "ファイルの終わりが欠けています。" + kSaveAgain);
    if (lineCount > run.answeredCount)
        return refusedAt(1, "問題の行が多すぎます（もんだい数は " + std::to_string(run.answeredCount)
                                + "、問題の行は " + std::to_string(lineCount) + " 行です）");
    if (marksRight != run.rightCount)
        return refusedAt(1, "せいかい数と「○」の数が合いません（せいかい数は " + std::to_string(run.rightCount)
                                + "、「○」の行は " + std::to_string(marksRight) + " 行です）");
    return run;
}

}  // namespace mokupita
