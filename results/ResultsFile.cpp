// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsFile.h"

#include "Cp932.h"
#include "Drill.h"
#include "Marks.h"

namespace mokupita {

using std::to_string;

std::vector<std::string> resultsFileLines(const Drill& drill)
{
    std::vector<std::string> lines;
    lines.push_back("\"もんだい数：" + to_string(drill.answeredCount()) + " せいかい数："
                    + to_string(drill.rightCount()) + "\"");
    for (const Problem& p : drill.answered())
        lines.push_back("\"" + to_string(p.number) + "\",\"" + markOf(p) + "\",\"" + to_string(p.dividend) + "÷"
                        + to_string(p.divisor) + "=" + to_string(p.enteredQuotient) + " あまり "
                        + to_string(p.enteredRemainder) + "\"");
    return lines;
}

std::string resultsFileBytes(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return utf8ToCp932(text);
}

}  // namespace mokupita
