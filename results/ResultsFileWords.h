// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed words and marks of the results file, in the two encodings it is
// met in: UTF-8, in which the drill builds its lines (resultsFileLines), and
// CP932, in which it saves them (resultsFileBytes). The teacher's program
// reads a file by comparing its bytes with these, in CP932 as the drill
// saved it or in UTF-8 as a spreadsheet may save it again
// (runfiles/RunFileParser.cpp).
#include "drill/Problem.h"

#include <string>
#include <string_view>

namespace mokupita {

struct ResultsFileWords {
    std::string_view problemsCount;  // もんだい数：
    std::string_view rightCount;     // " せいかい数：", its space included
    std::string_view rightMark;      // ○
    std::string_view wrongMark;      // ×
    std::string_view divide;         // ÷
    std::string_view remainder;      // " あまり ", its spaces included
};

inline constexpr ResultsFileWords kUtf8FileWords{"もんだい数：", " せいかい数：", "○", "×", "÷", " あまり "};

// The same words as utf8ToCp932 writes them (the results file's tests hold
// the two lists to each other).
inline constexpr ResultsFileWords kCp932FileWords{
    "\x82\xe0\x82\xf1\x82\xbe\x82\xa2\x90\x94\x81\x46",
    " \x82\xb9\x82\xa2\x82\xa9\x82\xa2\x90\x94\x81\x46",
    "\x81\x9b",
    "\x81\x7e",
    "\x81\x80",
    " \x82\xa0\x82\xdc\x82\xe8 ",
};

// The file's mark of a problem (UTF-8): ○ answered right, × otherwise. The
// report shows the same marks.
inline std::string markOf(const Problem& problem)
{
    return std::string(problem.answeredRight() ? kUtf8FileWords.rightMark : kUtf8FileWords.wrongMark);
}

}  // namespace mokupita
