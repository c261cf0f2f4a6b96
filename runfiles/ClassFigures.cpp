// SPDX-License-Identifier: GPL-3.0-or-later
// The class's figures: how the answers to each divisor went, and which
// problems most pupils missed. A problem is its dividend and divisor, and
// the drill's problems are few (divisor 1 to 9, dividend below 90), so the
// counts live in small fixed tables rather than maps.
#include "ClassFigures.h"

#include <algorithm>
#include <array>

namespace mokupita {

namespace {

constexpr int kDivisors = 9;
constexpr int kDividends = 90;

bool isDrillProblem(const SavedProblem& problem)
{
    return problem.divisor >= 1 && problem.divisor <= kDivisors && problem.dividend >= 0
           && problem.dividend < kDividends;
}

}  // namespace

std::vector<DivisorTally> divisorTallies(const std::vector<const PupilRun*>& runs)
{
    std::vector<DivisorTally> tallies(kDivisors);
    for (int d = 0; d < kDivisors; ++d)
        tallies[static_cast<std::size_t>(d)].divisor = d + 1;
    for (const PupilRun* run : runs)
        for (const SavedProblem& problem : run->run.problems) {
            if (!isDrillProblem(problem))
                continue;
            DivisorTally& tally = tallies[static_cast<std::size_t>(problem.divisor - 1)];
            ++tally.answered;
            tally.right += problem.right ? 1 : 0;
        }
    return tallies;
}

std::vector<MissedProblem> mostMissed(const std::vector<const PupilRun*>& runs, std::size_t count)
{
    // For each problem, the pupils who missed it, and the last run that
    // counted it, so a problem missed twice in one run counts once.
    std::array<int, kDivisors * kDividends> pupils{};
    std::array<std::size_t, kDivisors * kDividends> lastRun{};
    std::size_t runNumber = 0;
    for (const PupilRun* run : runs) {
        ++runNumber;
        for (const SavedProblem& problem : run->run.problems) {
            if (problem.right || !isDrillProblem(problem))
                continue;
            const auto slot = static_cast<std::size_t>((problem.divisor - 1) * kDividends + problem.dividend);
            if (lastRun[slot] != runNumber) {
                lastRun[slot] = runNumber;
                ++pupils[slot];
            }
        }
    }
    std::vector<MissedProblem> missed;
    // Divisor first, then dividend: the order of the slots, which the stable
    // sort keeps among equal counts.
    for (std::size_t slot = 0; slot < pupils.size(); ++slot)
        if (pupils[slot] > 0) {
            MissedProblem problem;
            problem.divisor = static_cast<std::int8_t>(slot / kDividends + 1);
            problem.dividend = static_cast<std::int16_t>(slot % kDividends);
            problem.pupils = pupils[slot];
            missed.push_back(problem);
        }
    std::stable_sort(missed.begin(), missed.end(),
                     [](const MissedProblem& a, const MissedProblem& b) { return a.pupils > b.pupils; });
    if (missed.size() > count)
        missed.resize(count);
    return missed;
}

}  // namespace mokupita
