// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds drill states for the results tests: problems with known numbers,
// answered as given, through the drill's own operations.
#include "Unit2.h"

#include <cstdint>

// Draws the next problem and makes it divisor × quotient + remainder.
inline void ShowKnownProblem(std::int32_t divisor, std::int32_t quotient, std::int32_t remainder)
{
    DrawNext();
    TProblem& p = Problems[static_cast<std::size_t>(ProblemNo)];
    p.Divisor = divisor;
    p.Quotient = quotient;
    p.Remainder = remainder;
    p.Dividend = divisor * quotient + remainder;
}

// Answers the problem shown as the practice window would.
inline void Answer(std::int32_t quotient, std::int32_t remainder)
{
    StoreQuotient(quotient);
    StoreRemainder(remainder);
    if (Judge())
        CountRightAnswer();
}

// 23 ÷ 5 answered 4 remainder 3 (right), 17 ÷ 3 answered 4 remainder 2
// (wrong), and a third problem shown.
inline void PlayTwoAnswers()
{
    Reset();
    ShowKnownProblem(5, 4, 3);
    Answer(4, 3);
    ShowKnownProblem(3, 5, 2);
    Answer(4, 2);
    DrawNext();
}
