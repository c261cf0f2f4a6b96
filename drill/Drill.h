// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One practice run: the problems drawn since the last reset, the number of
// the problem shown, the right answers, and the generator the problems come
// from. Knows nothing of windows; the practice window calls it and shows
// what it holds, the results builders read it.
#include "CheckOutcome.h"
#include "Problem.h"
#include "Random.h"
#include "TimeOfDay.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class Drill {
public:
    // A run holds at most this many problems.
    static constexpr std::int32_t kMaxProblems = 500;

    // Starts empty, as after a reset; `clock` is read at every reseed.
    explicit Drill(Clock clock = SystemTimeOfDay);

    // Empties the run and both counts. Leaves the generator as it is.
    void Reset();
    // Seeds the generator from the clock's time of day.
    void Reseed();

    // Draws the next problem and returns it. Once all problems of the run
    // have been drawn, it draws nothing, marks the run full and returns
    // nothing; the run then stays as it is until a reset.
    std::optional<Problem> DrawNext();

    // Checks the answer typed into the two entries (UTF-8) against the
    // problem shown, storing what it takes: the quotient first, then the
    // remainder, an empty remainder counting as 0. Counts nothing: a right
    // answer counts only once the pupil has seen its verdict
    // (CountRightAnswer).
    CheckOutcome CheckAnswer(std::string_view quotientText, std::string_view remainderText);
    // Counts a right answer to the problem shown; false without one.
    bool CountRightAnswer();

    // The problem shown, while there is one that can be answered.
    std::optional<Problem> ShownProblem() const;
    bool RunIsFull() const { return full_; }
    // The number of the problem shown; 0 before the first draw.
    std::int32_t ShownNumber() const { return static_cast<std::int32_t>(problems_.size()); }
    // The answers counted right since the last reset.
    std::int32_t RightCount() const { return rightCount_; }

    // The problems answered (or passed over) so far, in order: those before
    // the one shown, and all of them once the run is full.
    std::span<const Problem> Answered() const;
    std::int32_t AnsweredCount() const { return static_cast<std::int32_t>(Answered().size()); }
    // RightCount / AnsweredCount * 100 in single precision; nothing while no
    // problem has been answered.
    std::optional<float> RightAnswerRate() const;

private:
    bool HasShownProblem() const { return !full_ && !problems_.empty(); }
    std::int32_t Draw(std::int32_t bound);

    Clock clock_;
    Random generator_;
    std::vector<Problem> problems_;  // problem k at index k - 1
    std::int32_t rightCount_ = 0;
    bool full_ = false;
};
