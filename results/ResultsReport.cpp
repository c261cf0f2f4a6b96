// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsReport.h"

#include "RateText.h"
#include "ResultsFileWords.h"
#include "drill/Drill.h"

#include <cstdio>

namespace mokupita {

namespace {

// A whole number right-aligned in two characters, as printf's "%2d".
std::string width2(std::int32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%2d", static_cast<int>(value));
    return buffer;
}

std::string summaryLine(const Drill& drill, std::string_view decimalSeparator)
{
    const auto rate = rightAnswerRate(drill.rightCount(), drill.answeredCount());
    // With nothing answered there is no rate to show, only that there is none.
    const std::string rateShown = rate ? rateText(*rate, decimalSeparator) + " %" : "なし";
    return "       もんだい数：" + std::to_string(drill.answeredCount()) + "   せいかい数： "
           + std::to_string(drill.rightCount()) + "   せいとう率：" + rateShown;
}

std::string problemLine(const Problem& p)
{
    const std::string problem = "(" + width2(p.number) + ")" + width2(p.dividend) + " ÷ " + width2(p.divisor) + " = ";
    return "[" + markOf(p) + "]" + problem + width2(p.enteredQuotient) + " あまり [" + width2(p.enteredRemainder)
           + "]     " + problem + "[        ] あまり [        ]";
}

}  // namespace

std::vector<std::string> reportLines(const Drill& drill, std::string_view pupilName,
                                     std::string_view decimalSeparator)
{
    std::vector<std::string> lines;
    lines.push_back("    " + std::string(kDrillTitle) + " の れんしゅう　[" + std::string(pupilName) + " ]");
    lines.emplace_back();
    lines.push_back(summaryLine(drill, decimalSeparator));
    lines.emplace_back();
    for (const Problem& p : drill.answered())
        lines.push_back(problemLine(p));
    return lines;
}

}  // namespace mokupita
