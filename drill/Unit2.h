// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of one practice run and the rules of the drill. There is one
// drill for the whole program; the windows call these functions and show
// what the state holds.
#include <array>
#include <cstdint>
#include <optional>

// One drawn problem. -1 in a field means "not drawn" or "not answered".
struct TProblem {
    std::int32_t Number;
    std::int32_t Dividend;
    std::int32_t Divisor;
    std::int32_t EnteredQuotient;
    std::int32_t EnteredRemainder;
    std::int32_t Quotient;
    std::int32_t Remainder;
};
static_assert(sizeof(TProblem) == 7 * sizeof(std::int32_t));

inline constexpr std::int32_t kEmptyMark = -1;
// A run holds at most this many problems (slots 1 to kMaxProblems).
inline constexpr std::int32_t kMaxProblems = 500;

// Slot k holds the k-th problem drawn since the last reset; slot 0 stays empty.
extern std::array<TProblem, kMaxProblems + 1> Problems;
// The number of the problem now shown; 0 before the first draw.
extern std::int32_t ProblemNo;
// The answers judged right since the last reset.
extern std::int32_t CorrectCount;

// The time of day the generator is reseeded from.
struct TimeOfDay {
    int Hour;
    int Minute;
    int Second;
    int Millisecond;
};
TimeOfDay SystemTimeOfDay();

// Empties the table and both counts. Leaves the generator as it is.
void Reset();
// Seeds the generator from the time of day.
void Reseed(TimeOfDay now);

struct DrawnProblem {
    std::int32_t Dividend;
    std::int32_t Divisor;
};
// Draws the next problem into the next slot. Once all 500 problems have been
// drawn, it draws nothing, marks the run full and returns nothing.
std::optional<DrawnProblem> DrawNext();

// True once the last problem of the table has been passed and no further
// problem can be drawn; the run then stays as it is until a reset.
bool RunIsFull();
// True while a problem is shown that can still be answered.
bool HasCurrentProblem();

// These act on the problem now shown. Without one (before the first draw, or
// once the run is full) they change nothing and return false.
bool StoreQuotient(std::int32_t value);
bool StoreRemainder(std::int32_t value);
// True when the problem now shown is answered right.
bool Judge();
bool CountRightAnswer();

// Right when both entered numbers equal the correct ones.
bool IsMarkedRight(const TProblem& problem);

// The problems answered (or passed over) so far: those before the one shown,
// and all 500 once the run is full.
std::int32_t AnsweredCount();
// CorrectCount / AnsweredCount * 100 in single precision; nothing while no
// problem has been answered.
std::optional<float> RightAnswerRate();
