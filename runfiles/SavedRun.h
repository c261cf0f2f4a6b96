// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A saved run as the teacher's program holds it: what one of the drill's
// files says, or why a file is not one. Every text here is UTF-8.
#include "results/RateText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mokupita {

// One answered problem of a saved run, as its file holds it. Five small
// numbers and the file's mark; the right answer follows from the problem.
// The entered numbers are whatever the pupil typed that the entries took,
// which is any 32-bit number, so they are the only wide fields (20 bytes in
// all).
struct SavedProblem {
    std::int16_t number = 0;            // its place in the run, 1 to 500
    std::int8_t divisor = 0;            // 1 to 9
    std::int16_t dividend = 0;          // divisor to 10 × divisor - 1
    std::int32_t enteredQuotient = -1;  // -1: nothing entered
    std::int32_t enteredRemainder = -1;
    bool right = false;  // the file's mark, ○ (it agrees with the answer)
    std::int16_t quotient() const { return static_cast<std::int16_t>(dividend / divisor); }
    std::int16_t remainder() const { return static_cast<std::int16_t>(dividend % divisor); }
    friend bool operator==(const SavedProblem&, const SavedProblem&) = default;
};

// The contents of one saved run: the counts of its first line and its
// problems in order.
struct SavedRun {
    std::int32_t answeredCount = 0;
    std::int32_t rightCount = 0;
    std::vector<SavedProblem> problems;
};

// The run's right-answer rate, by the drill's rule (results/RateText.h);
// nothing for a run of no problem.
inline std::optional<float> rightAnswerRate(const SavedRun& run)
{
    return rightAnswerRate(run.rightCount, run.answeredCount);
}

// Why a file was not read, in the teacher's words (Japanese): what is wrong,
// what to do, and last the line where there is one.
struct RefusedFile {
    std::string reason;
    // Not read at all, by the folder's rules (not a run's name, too deep),
    // as against a file that was read and is not a run.
    bool skipped = false;
};

}  // namespace mokupita
