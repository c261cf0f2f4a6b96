// SPDX-License-Identifier: GPL-3.0-or-later
// The class table as the teacher saves it, in the drill's own convention
// (CP932, every field quoted, CR LF), so that a Japanese Excel opens it
// directly, as it opens the drill's files.
#include "ClassTableFile.h"

#include "results/Cp932.h"
#include "results/RateText.h"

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

}  // namespace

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
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += ',';
            text += '"';
            for (const char c : row[i]) {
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

}  // namespace mokupita
