// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the drill's file straight from its bytes. The drill writes only
// ASCII digits and signs and a handful of fixed words and marks, so the file
// is read by comparing bytes with the CP932 or the UTF-8 form of those, never
// by converting the whole text first. The first line tells which form the
// file is in; a spreadsheet that saved it again may have dropped the quotes,
// put a byte order mark in front, ended lines with LF alone, padded the rows
// with empty fields to the widest row, or left empty lines at the end.
#include "ClassRuns.h"

#include <charconv>
#include <cstring>

namespace mokupita {

namespace {

// The drill's fixed texts in one encoding.
struct Words {
    std::string_view problemsCount;  // もんだい数：
    std::string_view rightCount;     // " せいかい数：", its space included
    std::string_view rightMark;      // ○
    std::string_view wrongMark;      // ×
    std::string_view divide;         // ÷
    std::string_view remainder;      // " あまり ", its spaces included
};

constexpr Words kCp932Words{
    "\x82\xe0\x82\xf1\x82\xbe\x82\xa2\x90\x94\x81\x46",
    " \x82\xb9\x82\xa2\x82\xa9\x82\xa2\x90\x94\x81\x46",
    "\x81\x9b",
    "\x81\x7e",
    "\x81\x80",
    " \x82\xa0\x82\xdc\x82\xe8 ",
};
constexpr Words kUtf8Words{"もんだい数：", " せいかい数：", "○", "×", "÷", " あまり "};
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

constexpr int kMaxProblems = 500;

std::string lineText(int line)
{
    return std::to_string(line) + "行目：";
}

RefusedFile refusedAt(int line, const std::string& what)
{
    return RefusedFile{lineText(line) + what};
}

std::string quoted(std::string_view text)
{
    return "「" + std::string(text) + "」";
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

const std::string kSummaryForm = "「\"もんだい数：（数） せいかい数：（数）\"」の形ではありません";
const std::string kLineForm = "「\"番号\",\"○または×\",\"問題\"」の形ではありません";
const std::string kProblemForm = "問題が「23÷5=4 あまり 3」のような形ではありません";

// The counts of the first line, and which words the file is written in.
std::variant<SavedRun, RefusedFile> readSummary(std::string_view line, const Words*& words)
{
    // Whether it is the drill's file at all is told by its first word.
    const std::string_view head = line.substr(line.substr(0, 1) == "\"" ? 1 : 0);
    if (head.substr(0, kCp932Words.problemsCount.size()) == kCp932Words.problemsCount)
        words = &kCp932Words;
    else if (head.substr(0, kUtf8Words.problemsCount.size()) == kUtf8Words.problemsCount)
        words = &kUtf8Words;
    else
        return RefusedFile{"ドリルで保存したファイルではありません（1行目が「もんだい数：」で始まっていません）"};
    std::string_view field;
    if (!splitFields(line, &field, 1))
        return refusedAt(1, kSummaryForm);
    SavedRun run;
    field.remove_prefix(words->problemsCount.size());
    if (!takeNumber(field, run.answeredCount) || !takeWord(field, words->rightCount)
        || !takeNumberToEnd(field, run.rightCount))
        return refusedAt(1, kSummaryForm);
    if (run.answeredCount < 0 || run.answeredCount > kMaxProblems)
        return refusedAt(1, "もんだい数は0から500のはずですが、" + std::to_string(run.answeredCount) + "です");
    if (run.rightCount < 0 || run.rightCount > run.answeredCount)
        return refusedAt(1, "せいかい数は0から" + std::to_string(run.answeredCount) + "（もんだい数）のはずですが、"
                                + std::to_string(run.rightCount) + "です");
    return run;
}

// One problem line, the problem numbered `expected`.
std::variant<SavedProblem, RefusedFile> readProblem(std::string_view line, int lineNumber, std::int32_t expected,
                                                    const Words& words)
{
    std::string_view fields[3];
    if (!splitFields(line, fields, 3))
        return refusedAt(lineNumber, kLineForm);
    std::int32_t number = 0;
    if (!takeNumberToEnd(fields[0], number))
        return refusedAt(lineNumber, "番号" + quoted(fields[0]) + "が数ではありません");
    if (number != expected)
        return refusedAt(lineNumber, "番号は" + std::to_string(expected) + "のはずですが、" + std::to_string(number)
                                         + "です（番号は1から順に並びます）");
    if (number > kMaxProblems)
        return refusedAt(lineNumber, "問題は500問までのはずですが、501問目があります");
    bool markedRight = false;
    if (fields[1] == words.rightMark)
        markedRight = true;
    else if (fields[1] != words.wrongMark)
        return refusedAt(lineNumber, "2つ目の欄が「○」でも「×」でもありません");

    std::string_view text = fields[2];
    std::int32_t dividend = 0, divisor = 0, quotient = 0, remainder = 0;
    if (!takeNumber(text, dividend) || !takeWord(text, words.divide) || !takeNumber(text, divisor)
        || !takeWord(text, "=") || !takeNumber(text, quotient) || !takeWord(text, words.remainder)
        || !takeNumberToEnd(text, remainder))
        return refusedAt(lineNumber, kProblemForm);
    if (divisor < 1 || divisor > 9)
        return refusedAt(lineNumber, "割る数は1から9のはずですが、" + std::to_string(divisor) + "です");
    // The drill draws the quotient from 1 to 9 and the remainder below the
    // divisor, so the dividend lies between the divisor and ten times it.
    if (dividend < divisor || dividend > 10 * divisor - 1)
        return refusedAt(lineNumber, "割る数が" + std::to_string(divisor) + "のとき、割られる数は"
                                         + std::to_string(divisor) + "から" + std::to_string(10 * divisor - 1)
                                         + "のはずですが、" + std::to_string(dividend) + "です");
    // The quotient is stored first and the remainder only after it, so a
    // remainder without a quotient is something the drill never writes.
    if (quotient == -1 && remainder != -1)
        return refusedAt(lineNumber, "答えの商がない（-1）のに、余りが" + std::to_string(remainder) + "です");

    SavedProblem problem;
    problem.number = static_cast<std::int16_t>(number);
    problem.divisor = static_cast<std::int8_t>(divisor);
    problem.dividend = static_cast<std::int16_t>(dividend);
    problem.enteredQuotient = quotient;
    problem.enteredRemainder = remainder;
    problem.right = markedRight;
    const bool answerRight = quotient == problem.quotient() && remainder == problem.remainder();
    if (answerRight != markedRight)
        return refusedAt(lineNumber, answerRight ? "答えが合っているので「○」のはずですが、「×」です"
                                                 : "答えが違うので「×」のはずですが、「○」です");
    return problem;
}

}  // namespace

std::variant<SavedRun, RefusedFile> parseRunFile(std::string_view bytes)
{
    if (bytes.empty())
        return RefusedFile{"空のファイルです"};
    // No text file holds a zero byte; a picture, a spreadsheet's own file or
    // a UTF-16 text does.
    if (std::memchr(bytes.data(), '\0', bytes.size()) != nullptr)
        return RefusedFile{"ドリルで保存したファイルではありません（文字のファイルではありません）"};
    const bool byteOrderMark = bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark;
    if (byteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());

    LineReader lines(bytes);
    const Words* words = nullptr;
    auto summary = readSummary(lines.next(), words);
    if (auto* refused = std::get_if<RefusedFile>(&summary))
        return *refused;
    if (byteOrderMark && words != &kUtf8Words)
        return RefusedFile{"1行目：UTF-8の印（BOM）があるのに、シフトJISで書かれています"};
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
                    return refusedAt(lines.number(), "空の行です（問題の行の間に空の行はありません）");
            break;
        }
        const std::int32_t expected = static_cast<std::int32_t>(run.problems.size()) + 1;
        auto problem = readProblem(line, lines.number(), expected, *words);
        if (auto* refused = std::get_if<RefusedFile>(&problem))
            return *refused;
        run.problems.push_back(std::get<SavedProblem>(problem));
        marksRight += run.problems.back().right ? 1 : 0;
    }
    const auto lineCount = static_cast<std::int32_t>(run.problems.size());
    if (lineCount != run.answeredCount)
        return refusedAt(1, "もんだい数が" + std::to_string(run.answeredCount) + "ですが、問題の行は"
                                + std::to_string(lineCount) + "行です");
    if (marksRight != run.rightCount)
        return refusedAt(1, "せいかい数が" + std::to_string(run.rightCount) + "ですが、「○」の行は"
                                + std::to_string(marksRight) + "行です");
    return run;
}

std::optional<float> rightAnswerRate(const SavedRun& run)
{
    if (run.answeredCount <= 0)
        return std::nullopt;
    // The division first, then the multiplication, as the drill does.
    return static_cast<float>(static_cast<double>(run.rightCount) / run.answeredCount * 100.0);
}

}  // namespace mokupita
