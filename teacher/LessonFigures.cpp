// SPDX-License-Identifier: GPL-3.0-or-later
#include "LessonFigures.h"

#include "results/RateText.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace mokupita {

namespace {

constexpr int kDivisors = 9;
constexpr int kDividends = 90;

bool inPeriod(const RecordedRun& run, QDate day)
{
    return day.isNull() || run.day == day;
}

bool isDrillProblem(const SavedProblem& problem)
{
    return problem.divisor >= 1 && problem.divisor <= kDivisors && problem.dividend >= 0
           && problem.dividend < kDividends;
}

}  // namespace

std::optional<float> Answers::rate() const
{
    SavedRun counts;
    counts.answeredCount = static_cast<std::int32_t>(answered);
    counts.rightCount = static_cast<std::int32_t>(right);
    return rightAnswerRate(counts);
}

int rateTenths(float rate)
{
    // From the text the drill writes, so that a change is the difference of
    // the two rates as they stand in the table.
    const std::string text = rateText(rate, ".");
    const std::size_t point = text.find('.');
    return std::stoi(text.substr(0, point)) * 10 + (point == std::string::npos ? 0 : text[point + 1] - '0');
}

std::vector<PupilRow> pupilRows(const std::vector<RecordedRun>& runs, const QStringList& names, QDate day)
{
    std::vector<PupilRow> rows(static_cast<std::size_t>(names.size()));
    // Each pupil's answers day by day, over the whole folder: the change is
    // from the lesson before, which may lie outside the period.
    std::vector<std::map<QDate, Answers>> byDay(rows.size());
    for (const RecordedRun& recorded : runs) {
        const auto pupil = static_cast<std::size_t>(recorded.pupil);
        Answers& lesson = byDay[pupil][recorded.day];
        ++lesson.runs;
        lesson.answered += recorded.run->run.answeredCount;
        lesson.right += recorded.run->run.rightCount;
        if (!inPeriod(recorded, day))
            continue;
        PupilRow& row = rows[pupil];
        ++row.answers.runs;
        row.answers.answered += recorded.run->run.answeredCount;
        row.answers.right += recorded.run->run.rightCount;
        // A file's time may come before the epoch (a clock gone wrong).
        const std::int64_t saved = recorded.run->savedAtSeconds;
        row.lastSavedSeconds = row.answers.runs == 1 ? saved : std::max(row.lastSavedSeconds, saved);
    }
    std::vector<PupilRow> shown;
    for (std::size_t pupil = 0; pupil < rows.size(); ++pupil) {
        PupilRow& row = rows[pupil];
        if (row.answers.runs == 0)
            continue;
        row.pupil = static_cast<int>(pupil);
        row.name = names.at(static_cast<qsizetype>(pupil));
        const std::map<QDate, Answers>& lessons = byDay[pupil];
        // The last lesson of the period, and the one before it.
        auto last = day.isNull() ? std::prev(lessons.end()) : lessons.find(day);
        if (last != lessons.begin()) {
            const auto before = std::prev(last);
            const std::optional<float> now = last->second.rate();
            const std::optional<float> then = before->second.rate();
            if (now && then)
                row.changeTenths = rateTenths(*now) - rateTenths(*then);
        }
        shown.push_back(std::move(row));
    }
    return shown;
}

HardProblems hardProblems(const std::vector<RecordedRun>& runs, const QStringList& names, QDate day, int leastMet,
                          std::size_t count)
{
    struct Tally {
        int met = 0;
        int wrong = 0;
        std::vector<bool> missedBy;
    };
    std::array<Tally, kDivisors * kDividends> tallies;
    for (const RecordedRun& recorded : runs) {
        if (!inPeriod(recorded, day))
            continue;
        for (const SavedProblem& problem : recorded.run->run.problems) {
            if (!isDrillProblem(problem))
                continue;
            Tally& tally = tallies[static_cast<std::size_t>((problem.divisor - 1) * kDividends + problem.dividend)];
            ++tally.met;
            if (problem.right)
                continue;
            ++tally.wrong;
            if (tally.missedBy.empty())
                tally.missedBy.resize(static_cast<std::size_t>(names.size()));
            tally.missedBy[static_cast<std::size_t>(recorded.pupil)] = true;
        }
    }
    std::vector<HardProblem> ranked;
    for (std::size_t slot = 0; slot < tallies.size(); ++slot) {
        const Tally& tally = tallies[slot];
        if (tally.wrong == 0 || tally.met < leastMet)
            continue;
        HardProblem problem;
        problem.divisor = static_cast<std::int8_t>(slot / kDividends + 1);
        problem.dividend = static_cast<std::int16_t>(slot % kDividends);
        problem.met = tally.met;
        problem.wrong = tally.wrong;
        for (std::size_t pupil = 0; pupil < tally.missedBy.size(); ++pupil)
            if (tally.missedBy[pupil])
                problem.pupils << names.at(static_cast<qsizetype>(pupil));
        ranked.push_back(std::move(problem));
    }
    // The shares compared as whole numbers: wrong / met against the other's.
    const auto moreOftenWrong = [](const HardProblem& a, const HardProblem& b) {
        return static_cast<std::int64_t>(a.wrong) * b.met > static_cast<std::int64_t>(b.wrong) * a.met;
    };
    // Divisor, then dividend: the order of the slots, which the stable sort
    // keeps among equals.
    std::stable_sort(ranked.begin(), ranked.end(), [&moreOftenWrong](const HardProblem& a, const HardProblem& b) {
        if (moreOftenWrong(a, b) || moreOftenWrong(b, a))
            return moreOftenWrong(a, b);
        return a.wrong > b.wrong;
    });
    std::size_t shown = std::min(count, ranked.size());
    while (shown > 0 && shown < ranked.size() && !moreOftenWrong(ranked[shown - 1], ranked[shown]))
        ++shown;
    HardProblems hard;
    hard.leftOff = static_cast<int>(ranked.size() - shown);
    ranked.resize(shown);
    hard.shown = std::move(ranked);
    return hard;
}

std::vector<DivisorTally> periodTallies(const std::vector<RecordedRun>& runs, QDate day)
{
    std::vector<const PupilRun*> inIt;
    for (const RecordedRun& recorded : runs)
        if (inPeriod(recorded, day))
            inIt.push_back(recorded.run);
    return divisorTallies(inIt);
}

QStringList pupilsMissing(const std::vector<RecordedRun>& runs, const QStringList& names, QDate day)
{
    if (day.isNull())
        return {};
    std::vector<bool> saved(static_cast<std::size_t>(names.size()));
    for (const RecordedRun& recorded : runs)
        if (recorded.day == day)
            saved[static_cast<std::size_t>(recorded.pupil)] = true;
    QStringList missing;
    for (std::size_t pupil = 0; pupil < saved.size(); ++pupil)
        if (!saved[pupil])
            missing << names.at(static_cast<qsizetype>(pupil));
    return missing;
}

}  // namespace mokupita
