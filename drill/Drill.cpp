// SPDX-License-Identifier: GPL-3.0-or-later
#include "Drill.h"

#include "EntryNumber.h"

#include <string>
#include <utility>

namespace {

CheckOutcome Outcome(CheckOutcome::Kind kind)
{
    CheckOutcome outcome;
    outcome.kind = kind;
    return outcome;
}

}  // namespace

Drill::Drill(Clock clock) : clock_(std::move(clock)) {}

void Drill::Reset()
{
    problems_.clear();
    rightCount_ = 0;
    full_ = false;
}

void Drill::Reseed()
{
    const TimeOfDay now = clock_();
    const auto seed =
        ((static_cast<std::uint64_t>(now.hour) * 60 + now.minute) * 60 + now.second) * 1000 + now.millisecond;
    generator_.Seed(seed);
}

std::int32_t Drill::Draw(std::int32_t bound)
{
    return static_cast<std::int32_t>(generator_.Below(static_cast<std::uint32_t>(bound)));
}

std::optional<Problem> Drill::DrawNext()
{
    if (full_ || ShownNumber() >= kMaxProblems) {
        full_ = true;
        return std::nullopt;
    }
    Problem p;
    p.number = ShownNumber() + 1;
    // The order of the three draws fixes which run a seed gives.
    p.divisor = Draw(9) + 1;
    p.quotient = Draw(9) + 1;
    p.remainder = Draw(p.divisor);
    p.dividend = p.divisor * p.quotient + p.remainder;
    problems_.push_back(p);
    return p;
}

CheckOutcome Drill::CheckAnswer(std::string_view quotientText, std::string_view remainderText)
{
    using Kind = CheckOutcome::Kind;
    if (full_)
        return Outcome(Kind::RunFull);
    if (!HasShownProblem())
        return Outcome(Kind::NothingShown);
    const auto quotient = QuotientEntry(quotientText);
    if (!quotient)
        return Outcome(Kind::QuotientRefused);
    Problem& shown = problems_.back();
    // Stored before the remainder is read: a remainder that is not a number
    // leaves the quotient stored and nothing judged.
    shown.enteredQuotient = *quotient;
    const auto remainder = RemainderEntry(remainderText);
    if (!remainder) {
        CheckOutcome notANumber = Outcome(Kind::RemainderNotANumber);
        notANumber.message = NotAWholeNumberMessage(remainderText);
        return notANumber;
    }
    shown.enteredRemainder = *remainder;
    if (shown.AnsweredRight())
        return Outcome(Kind::Right);
    CheckOutcome wrong = Outcome(Kind::Wrong);
    wrong.quotient = shown.quotient;
    wrong.remainder = shown.remainder;
    return wrong;
}

bool Drill::CountRightAnswer()
{
    if (!HasShownProblem())
        return false;
    ++rightCount_;
    return true;
}

std::optional<Problem> Drill::ShownProblem() const
{
    if (!HasShownProblem())
        return std::nullopt;
    return problems_.back();
}

std::span<const Problem> Drill::Answered() const
{
    const std::span<const Problem> all(problems_);
    return full_ || all.empty() ? all : all.first(all.size() - 1);
}

std::optional<float> Drill::RightAnswerRate() const
{
    const std::int32_t answered = AnsweredCount();
    if (answered < 1)
        return std::nullopt;
    return static_cast<float>(static_cast<double>(rightCount_) / answered * 100.0);
}
