// SPDX-License-Identifier: GPL-3.0-or-later
// The class table as the teacher saves it, in the drill's own convention
// (CP932, every field quoted, CR LF), so that a Japanese Excel opens it
// directly, as it opens the drill's files.
#include "ClassTableFile.h"

#include "results/Cp932.h"
#include "results/RateText.h"

#include <algorithm>
#include <charconv>
#include <ctime>

namespace mokupita {

namespace {

std::string localTimeText(std::int64_t seconds)
{
    const auto time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    if (localtime_r(&time, &parts) == nullptr)
        return {};
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y/%m/%d %H:%M", &parts);
    return std::string(text, length);
}

// What a spreadsheet opening the CSV reads as the start of a formula.
bool startsFormula(std::string_view text)
{
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

bool tableNumber(std::string_view text, double* value)
{
    std::string_view digits = text;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view tenths = point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
    if (whole.empty() || !std::all_of(whole.begin(), whole.end(), isDigit)
        || (point != std::string_view::npos
            && (tenths.empty() || !std::all_of(tenths.begin(), tenths.end(), isDigit))))
        return false;
    if (value) {
        double parsed = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
        *value = negative ? -parsed : parsed;
    }
    return true;
}

std::vector<std::vector<std::string>> classTableRows(const std::vector<const PupilRun*>& runs,
                                                     std::string_view decimalSeparator)
{
    std::vector<std::vector<std::string>> rows;
    rows.reserve(runs.size() + 1);
    rows.push_back(kClassTableHeader);
    for (const PupilRun* run : runs) {
        const auto rate = rightAnswerRate(run->run);
        rows.push_back({run->pupil, localTimeText(run->savedAtSeconds), std::to_string(run->run.answeredCount),
                        std::to_string(run->run.rightCount), rate ? rateText(*rate, decimalSeparator) : ""});
    }
    return rows;
}

std::string classTableFileBytes(const std::vector<std::vector<std::string>>& rows)
{
    std::vector<TableRow> cells;
    cells.reserve(rows.size());
    for (const auto& row : rows) {
        TableRow& line = cells.emplace_back();
        for (const std::string& text : row)
            line.push_back({TableCell::Kind::Text, text});
    }
    return classTableFileBytes(cells);
}

std::string classTableFileBytes(const std::vector<TableRow>& rows)
{
    std::string text;
    for (const TableRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += ',';
            text += '"';
            const TableCell& cell = row[i];
            if (startsFormula(cell.text) && !(cell.kind == TableCell::Kind::Number && tableNumber(cell.text)))
                text += '\'';
            for (const char c : cell.text) {
                if (c == '"')
                    text += '"';
                text += c;
            }
            text += '"';
        }
        text += "\r\n";
    }
    return utf8ToCp932(text, Unencodable::QuestionMark);
}

std::vector<std::string> textsCp932Lacks(const std::vector<TableRow>& rows)
{
    std::vector<std::string> lacking;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        for (const TableCell& cell : rows[row]) {
            // Each character CP932 lacks becomes one more "?" than the text
            // had.
            const std::string written = utf8ToCp932(cell.text, Unencodable::QuestionMark);
            if (std::count(written.begin(), written.end(), '?') > std::count(cell.text.begin(), cell.text.end(), '?')
                && std::find(lacking.begin(), lacking.end(), cell.text) == lacking.end())
                lacking.push_back(cell.text);
        }
    }
    return lacking;
}

}  // namespace mokupita
