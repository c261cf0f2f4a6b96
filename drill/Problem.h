// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace mokupita {

// -1 in a field of a problem means "not drawn" or "not answered".
inline constexpr std::int32_t kEmptyMark = -1;

// One drawn problem of a run, as the pupil answered it.
struct Problem {
    std::int32_t number = kEmptyMark;  // its place in the run, from 1
    std::int32_t dividend = kEmptyMark;
    std::int32_t divisor = kEmptyMark;
    std::int32_t enteredQuotient = kEmptyMark;
    std::int32_t enteredRemainder = kEmptyMark;
    std::int32_t quotient = kEmptyMark;
    std::int32_t remainder = kEmptyMark;

    // Right when both entered numbers equal the correct ones. The same rule
    // judges an answer and marks the problem in the results.
    bool answeredRight() const { return enteredQuotient == quotient && enteredRemainder == remainder; }

    friend bool operator==(const Problem&, const Problem&) = default;
};

}  // namespace mokupita
