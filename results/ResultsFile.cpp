// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsFile.h"

#include "Cp932.h"
#include "ResultsFileWords.h"
#include "drill/Drill.h"

#include <initializer_list>
#include <string_view>

namespace mokupita {

namespace {

std::string joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (const std::string_view part : parts)
        text += part;
    return text;
}

}  // namespace

using std::to_string;

std::vector<std::string> resultsFileLines(const Drill& drill)
{
    const ResultsFileWords& words = kUtf8FileWords;
    std::vector<std::string> lines;
    lines.push_back(joined({"\"", words.problemsCount, to_string(drill.answeredCount()), words.rightCount,
                            to_string(drill.rightCount()), "\""}));
    for (const Problem& p : drill.answered())
        lines.push_back(joined({"\"", to_string(p.number), "\",\"", markOf(p), "\",\"", to_string(p.dividend),
                                words.divide, to_string(p.divisor), "=", to_string(p.enteredQuotient),
                                words.remainder, to_string(p.enteredRemainder), "\""}));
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
