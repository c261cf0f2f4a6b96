// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Problem.h"

#include <cstdint>
#include <string>

namespace mokupita {

// What came of checking an answer (Drill::checkAnswer). The window shows it;
// it decides nothing itself.
struct CheckOutcome {
    enum class Kind {
        NothingShown,         // no problem drawn yet (at start, after a start over)
        RunFull,              // all problems of the run are done
        QuotientRefused,      // the quotient is not a number, or -1; nothing stored
        RemainderNotANumber,  // the quotient is stored, nothing judged; see message
        Right,
        Wrong,  // see quotient and remainder
    };

    Kind kind = Kind::NothingShown;
    // RemainderNotANumber: what the pupil is told.
    std::string message;
    // Wrong: the correct answer.
    std::int32_t quotient = kEmptyMark;
    std::int32_t remainder = kEmptyMark;
};

}  // namespace mokupita
