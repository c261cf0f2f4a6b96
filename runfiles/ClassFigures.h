// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class's figures from its runs: the answers to each divisor, and the
// problems most pupils missed. Plain C++, no user-interface toolkit.
#include "PupilRun.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mokupita {

// The class's answers to one divisor.
struct DivisorTally {
    int divisor = 0;  // 1 to 9
    std::int64_t answered = 0;
    std::int64_t right = 0;
};
// For each divisor 1 to 9, in that order.
std::vector<DivisorTally> divisorTallies(const std::vector<const PupilRun*>& runs);

// A problem the class answered wrong, with how many pupils missed it.
struct MissedProblem {
    std::int16_t dividend = 0;
    std::int8_t divisor = 0;
    int pupils = 0;  // runs in which it was answered wrong at least once
    std::int16_t quotient() const { return static_cast<std::int16_t>(dividend / divisor); }
    std::int16_t remainder() const { return static_cast<std::int16_t>(dividend % divisor); }
};
// The `count` problems missed by most pupils, most first (ties by divisor,
// then dividend).
std::vector<MissedProblem> mostMissed(const std::vector<const PupilRun*>& runs, std::size_t count);

}  // namespace mokupita
