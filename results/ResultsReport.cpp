// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsReport.h"

#include "Marks.h"
#include "RateText.h"
#include "Unit2.h"

#include <cstdio>

namespace {

// A whole number right-aligned in two characters, as printf's "%2d".
std::string Width2(std::int32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%2d", static_cast<int>(value));
    return buffer;
}

std::string SummaryLine(std::string_view decimalSeparator)
{
    const auto rate = RightAnswerRate();
    // With nothing answered there is no rate to show, only that there is none.
    const std::string rateText = rate ? RateText(*rate, decimalSeparator) + " %" : "なし";
    return "       もんだい数：" + std::to_string(AnsweredCount()) + "   せいかい数： " + std::to_string(CorrectCount)
           + "   せいとう率：" + rateText;
}

std::string ProblemLine(const TProblem& p)
{
    const std::string problem = "(" + Width2(p.Number) + ")" + Width2(p.Dividend) + " ÷ " + Width2(p.Divisor) + " = ";
    return "[" + MarkOf(p) + "]" + problem + Width2(p.EnteredQuotient) + " あまり [" + Width2(p.EnteredRemainder)
           + "]     " + problem + "[        ] あまり [        ]";
}

}  // namespace

std::vector<std::string> ReportLines(std::string_view pupilName, std::string_view decimalSeparator)
{
    std::vector<std::string> lines;
    lines.push_back("    " + std::string(kDrillTitle) + " の れんしゅう　[" + std::string(pupilName) + " ]");
    lines.emplace_back();
    lines.push_back(SummaryLine(decimalSeparator));
    lines.emplace_back();
    for (std::int32_t k = 1; k <= AnsweredCount(); ++k)
        lines.push_back(ProblemLine(Problems[static_cast<std::size_t>(k)]));
    return lines;
}
