// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsReport.h"

#include "Drill.h"
#include "Marks.h"
#include "RateText.h"

#include <cstdio>

namespace {

// A whole number right-aligned in two characters, as printf's "%2d".
std::string Width2(std::int32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%2d", static_cast<int>(value));
    return buffer;
}

std::string SummaryLine(const Drill& run, std::string_view decimalSeparator)
{
    const auto rate = run.RightAnswerRate();
    // With nothing answered there is no rate to show, only that there is none.
    const std::string rateText = rate ? RateText(*rate, decimalSeparator) + " %" : "なし";
    return "       もんだい数：" + std::to_string(run.AnsweredCount()) + "   せいかい数： " + std::to_string(run.RightCount())
           + "   せいとう率：" + rateText;
}

std::string ProblemLine(const Problem& p)
{
    const std::string problem = "(" + Width2(p.number) + ")" + Width2(p.dividend) + " ÷ " + Width2(p.divisor) + " = ";
    return "[" + MarkOf(p) + "]" + problem + Width2(p.enteredQuotient) + " あまり [" + Width2(p.enteredRemainder)
           + "]     " + problem + "[        ] あまり [        ]";
}

}  // namespace

std::vector<std::string> ReportLines(const Drill& run, std::string_view pupilName, std::string_view decimalSeparator)
{
    std::vector<std::string> lines;
    lines.push_back("    " + std::string(kDrillTitle) + " の れんしゅう　[" + std::string(pupilName) + " ]");
    lines.emplace_back();
    lines.push_back(SummaryLine(run, decimalSeparator));
    lines.emplace_back();
    for (const Problem& p : run.Answered())
        lines.push_back(ProblemLine(p));
    return lines;
}
