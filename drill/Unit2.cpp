// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2.h"

#include "Random.h"

#include <algorithm>
#include <ctime>

namespace {
constexpr TProblem kEmptyProblem{kEmptyMark, kEmptyMark, kEmptyMark, kEmptyMark,
                                 kEmptyMark, kEmptyMark, kEmptyMark};
}

// The drill starts empty, as after a reset.
std::array<TProblem, kMaxProblems + 1> Problems = [] {
    std::array<TProblem, kMaxProblems + 1> table;
    table.fill(kEmptyProblem);
    return table;
}();
std::int32_t ProblemNo = 0;
std::int32_t CorrectCount = 0;

namespace {

Random generator;
bool runFull = false;

// A uniform whole number from 0 to bound - 1.
std::int32_t Draw(std::int32_t bound)
{
    return static_cast<std::int32_t>(generator.Below(static_cast<std::uint32_t>(bound)));
}

TProblem* CurrentProblem()
{
    return HasCurrentProblem() ? &Problems[static_cast<std::size_t>(ProblemNo)] : nullptr;
}

}  // namespace

TimeOfDay SystemTimeOfDay()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now.tv_nsec / 1000000)};
}

void Reset()
{
    Problems.fill(kEmptyProblem);
    ProblemNo = 0;
    CorrectCount = 0;
    runFull = false;
}

void Reseed(TimeOfDay now)
{
    const auto seed = ((static_cast<std::uint64_t>(now.Hour) * 60 + now.Minute) * 60 + now.Second) * 1000
                      + now.Millisecond;
    generator.Seed(seed);
}

std::optional<DrawnProblem> DrawNext()
{
    if (runFull || ProblemNo >= kMaxProblems) {
        runFull = true;
        return std::nullopt;
    }
    const std::int32_t n = ++ProblemNo;
    TProblem& slot = Problems[static_cast<std::size_t>(n)];
    slot.Number = n;
    // The order of the three draws fixes which run a seed gives.
    const std::int32_t divisor = Draw(9) + 1;
    const std::int32_t quotient = Draw(9) + 1;
    const std::int32_t remainder = Draw(divisor);
    slot.Remainder = remainder;
    slot.Dividend = divisor * quotient + remainder;
    slot.Divisor = divisor;
    slot.Quotient = quotient;
    return DrawnProblem{slot.Dividend, slot.Divisor};
}

bool RunIsFull() { return runFull; }

bool HasCurrentProblem() { return !runFull && ProblemNo >= 1 && ProblemNo <= kMaxProblems; }

bool StoreQuotient(std::int32_t value)
{
    TProblem* p = CurrentProblem();
    if (!p)
        return false;
    p->EnteredQuotient = value;
    return true;
}

bool StoreRemainder(std::int32_t value)
{
    TProblem* p = CurrentProblem();
    if (!p)
        return false;
    p->EnteredRemainder = value;
    return true;
}

bool Judge()
{
    const TProblem* p = CurrentProblem();
    return p && IsMarkedRight(*p);
}

bool CountRightAnswer()
{
    if (!HasCurrentProblem())
        return false;
    ++CorrectCount;
    return true;
}

bool IsMarkedRight(const TProblem& problem)
{
    return problem.EnteredQuotient == problem.Quotient && problem.EnteredRemainder == problem.Remainder;
}

std::int32_t AnsweredCount()
{
    return runFull ? kMaxProblems : std::max(ProblemNo - 1, 0);
}

std::optional<float> RightAnswerRate()
{
    const std::int32_t answered = AnsweredCount();
    if (answered < 1)
        return std::nullopt;
    return static_cast<float>(static_cast<double>(CorrectCount) / answered * 100.0);
}
