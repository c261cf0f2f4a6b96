// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole 500-problem run played into the drill, as the save and report
// benchmarks need it: every problem answered, every third one wrong, and the
// run ended as the last verdict ends it.
#include "Unit2.h"

#include <cstddef>

inline void PlayFullRun()
{
    Reset();
    Reseed({10, 30, 0, 0});
    for (std::int32_t n = 1; n <= kMaxProblems; ++n) {
        DrawNext();
        const TProblem& p = Problems[static_cast<std::size_t>(n)];
        const bool right = n % 3 != 0;
        StoreQuotient(p.Quotient);
        StoreRemainder(right ? p.Remainder : p.Remainder + 1);
        if (Judge())
            CountRightAnswer();
    }
    // The draw after the last answer finds no 501st slot and ends the run.
    DrawNext();
}
