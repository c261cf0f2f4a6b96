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

namespace mokupita {

class Drill {
public:
    // A run holds at most this many problems, and so does its file: the
    // teacher's program refuses a file with more.
    static constexpr std::int32_t kMaxProblems = 500;

    // Starts empty, as after a reset; `clock` is read at every reseed.
    explicit Drill(Clock clock = systemTimeOfDay);

    // Empties the run and both counts. Leaves the generator as it is.
    void reset();
    // Seeds the generator from the clock's time of day.
    void reseed();

    // Draws the next problem and returns it. Once all problems of the run
    // have been drawn, it draws nothing, marks the run full and returns
    // nothing; the run then stays as it is until a reset.
    std::optional<Problem> drawNext();

    // Checks the answer typed into the two entries (UTF-8) against the
    // problem shown, storing what it takes: the quotient first, then the
    // remainder, an empty remainder counting as 0. Counts nothing: a right
    // answer counts only once the pupil has seen its verdict
    // (countRightAnswer).
    CheckOutcome checkAnswer(std::string_view quotientText, std::string_view remainderText);
    // Counts a right answer to the problem shown; false without one.
    bool countRightAnswer();

    // The problem shown, while there is one that can be answered.
    std::optional<Problem> shownProblem() const;
    bool isFull() const { return m_full; }
    // The number of the problem shown; 0 before the first draw.
    std::int32_t shownNumber() const { return static_cast<std::int32_t>(m_problems.size()); }
    // The answers counted right since the last reset.
    std::int32_t rightCount() const { return m_rightCount; }

    // The problems answered (or passed over) so far, in order: those before
    // the one shown, and all of them once the run is full.
    std::span<const Problem> answered() const;
    std::int32_t answeredCount() const { return static_cast<std::int32_t>(answered().size()); }

private:
    bool hasShownProblem() const { return !m_full && !m_problems.empty(); }
    std::int32_t draw(std::int32_t bound);

    Clock m_clock;
    Random m_generator;
    std::vector<Problem> m_problems;  // problem k at index k - 1
    std::int32_t m_rightCount = 0;
    bool m_full = false;
};

}  // namespace mokupita
