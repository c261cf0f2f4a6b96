// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsFile.h"

#include "Cp932.h"
#include "Marks.h"
#include "Unit2.h"

using std::to_string;

std::vector<std::string> ResultsFileLines()
{
    std::vector<std::string> lines;
    lines.push_back("\"もんだい数：" + to_string(AnsweredCount()) + " せいかい数：" + to_string(CorrectCount)
                    + "\"");
    for (std::int32_t k = 1; k <= AnsweredCount(); ++k) {
        const TProblem& p = Problems[static_cast<std::size_t>(k)];
        lines.push_back("\"" + to_string(p.Number) + "\",\"" + MarkOf(p) + "\",\"" + to_string(p.Dividend) + "÷"
                        + to_string(p.Divisor) + "=" + to_string(p.EnteredQuotient) + " あまり "
                        + to_string(p.EnteredRemainder) + "\"");
    }
    return lines;
}

std::string ResultsFileBytes(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return Utf8ToCp932(text);
}
