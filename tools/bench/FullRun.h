// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole 500-problem run played into the drill, as the save and report
// benchmarks need it: every problem answered, every third one wrong, and the
// run ended as the last verdict ends it.
#include "drill/Drill.h"

#include <string>

namespace mokupita {

inline Drill playFullRun()
{
    Drill drill([] { return TimeOfDay{10, 30, 0, 0}; });
    drill.reseed();
    for (std::int32_t n = 1; n <= Drill::kMaxProblems; ++n) {
        const Problem p = drill.drawNext().value();
        const bool right = n % 3 != 0;
        const auto outcome =
            drill.checkAnswer(std::to_string(p.quotient), std::to_string(right ? p.remainder : p.remainder + 1));
        if (outcome.kind == CheckOutcome::Kind::Right)
            drill.countRightAnswer();
    }
    // The draw after the last answer finds no 501st problem and ends the run.
    drill.drawNext();
    return drill;
}

}  // namespace mokupita
