// SPDX-License-Identifier: GPL-3.0-or-later
#include "Drill.h"

#include "EntryNumber.h"

#include <string>
#include <utility>

namespace mokupita {

namespace {

CheckOutcome outcome(CheckOutcome::Kind kind)
{
    CheckOutcome outcome;
    outcome.kind = kind;
    return outcome;
}

}  // namespace

Drill::Drill(Clock clock) : m_clock(std::move(clock)) {}

void Drill::reset()
{
    m_problems.clear();
    m_rightCount = 0;
    m_full = false;
}

void Drill::reseed()
{
    const TimeOfDay now = m_clock();
    const auto seed =
        ((static_cast<std::uint64_t>(now.hour) * 60 + now.minute) * 60 + now.second) * 1000 + now.millisecond;
    m_generator.seed(seed);
}

std::int32_t Drill::draw(std::int32_t bound)
{
    return static_cast<std::int32_t>(m_generator.below(static_cast<std::uint32_t>(bound)));
}

std::optional<Problem> Drill::drawNext()
{
    if (m_full || shownNumber() >= kMaxProblems) {
        m_full = true;
        return std::nullopt;
    }
    Problem p;
    p.number = shownNumber() + 1;
    // The order of the three draws fixes which run a seed gives.
    p.divisor = draw(9) + 1;
    p.quotient = draw(9) + 1;
    p.remainder = draw(p.divisor);
    p.dividend = p.divisor * p.quotient + p.remainder;
    m_problems.push_back(p);
    return p;
}

CheckOutcome Drill::checkAnswer(std::string_view quotientText, std::string_view remainderText)
{
    using Kind = CheckOutcome::Kind;
    if (m_full)
        return outcome(Kind::RunFull);
    if (!hasShownProblem())
        return outcome(Kind::NothingShown);
    const auto quotient = quotientEntry(quotientText);
    if (!quotient)
        return outcome(Kind::QuotientRefused);
    Problem& shown = m_problems.back();
    // Stored before the remainder is read: a remainder that is not a number
    // leaves the quotient stored and nothing judged.
    shown.enteredQuotient = *quotient;
    const auto remainder = remainderEntry(remainderText);
    if (!remainder) {
        CheckOutcome notANumber = outcome(Kind::RemainderNotANumber);
        notANumber.message = notAWholeNumberMessage(remainderText);
        return notANumber;
    }
    shown.enteredRemainder = *remainder;
    if (shown.answeredRight())
        return outcome(Kind::Right);
    CheckOutcome wrong = outcome(Kind::Wrong);
    wrong.quotient = shown.quotient;
    wrong.remainder = shown.remainder;
    return wrong;
}

bool Drill::countRightAnswer()
{
    if (!hasShownProblem())
        return false;
    ++m_rightCount;
    return true;
}

std::optional<Problem> Drill::shownProblem() const
{
    if (!hasShownProblem())
        return std::nullopt;
    return m_problems.back();
}

std::span<const Problem> Drill::answered() const
{
    const std::span<const Problem> all(m_problems);
    return m_full || all.empty() ? all : all.first(all.size() - 1);
}

}  // namespace mokupita
