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

// Of the candidates, in the order of their slots, those shown, ranked by the
// rule of HardProblems.
HardProblems rankedProblems(std::vector<HardProblem> ranked, std::size_t count)
{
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

std::size_t slotOf(const SavedProblem& problem)
{
    return static_cast<std::size_t>((problem.divisor - 1) * kDividends + problem.dividend);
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
    return rankedProblems(std::move(ranked), count);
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

void LessonTallies::add(const PupilRun& run, const QString& key, QDate day)
{
    count(run, key, day, 1);
}

void LessonTallies::remove(const PupilRun& run, const QString& key, QDate day)
{
    count(run, key, day, -1);
}

void LessonTallies::clear()
{
    m_periods.clear();
    m_pupils.clear();
}

void LessonTallies::count(const PupilRun& run, const QString& key, QDate day, int sign)
{
    // The run's own count of each problem first, so that each period is
    // touched once a problem the run met, not once an answer; the problems
    // met, in their order. The counts are the tallies' own, zero between
    // runs: a run of 500 answers should not clear 810 counts.
    std::array<Own, kProblems>& own = m_own;
    for (const SavedProblem& problem : run.run.problems) {
        if (!isDrillProblem(problem))
            continue;
        const std::size_t slot = slotOf(problem);
        ++own[slot].met;
        own[slot].wrong += problem.right ? 0 : 1;
    }
    std::vector<std::uint16_t>& met = m_met;
    met.clear();
    for (std::size_t slot = 0; slot < kProblems; ++slot)
        if (own[slot].met != 0)
            met.push_back(static_cast<std::uint16_t>(slot));
    // The whole folder, and the run's day (a run without one, in the whole
    // folder alone).
    const std::array<QDate, 2> periods{QDate(), day};
    for (std::size_t p = 0; p < (day.isNull() ? 1U : 2U); ++p) {
        const QDate period = periods[p];
        Period& tallies = m_periods[period];
        tallies.runs += sign;
        for (const std::uint16_t slot : met) {
            ProblemTally& tally = tallies.problems[slot];
            tally.met += sign * own[slot].met;
            tally.wrong += sign * own[slot].wrong;
        }
        if (tallies.runs == 0)
            m_periods.erase(period);
    }

    PupilTallies& pupil = m_pupils[key];
    PupilDay& lesson = pupil.days[day];
    lesson.answers.runs += sign;
    lesson.answers.answered += sign * static_cast<std::int64_t>(run.run.answeredCount);
    lesson.answers.right += sign * static_cast<std::int64_t>(run.run.rightCount);
    if (sign > 0)
        lesson.saved.insert(run.savedAtSeconds);
    else if (const auto saved = lesson.saved.find(run.savedAtSeconds); saved != lesson.saved.end())
        lesson.saved.erase(saved);
    // The run's wrong answers merged into the day's, both in problem order.
    std::vector<std::pair<std::uint16_t, int>> merged;
    merged.reserve(lesson.missed.size() + met.size());
    auto before = lesson.missed.cbegin();
    for (const std::uint16_t slot : met) {
        const int wrong = own[slot].wrong;
        if (wrong == 0)
            continue;
        pupil.missed[slot] += sign * wrong;
        while (before != lesson.missed.cend() && before->first < slot)
            merged.push_back(*before++);
        int times = sign * wrong;
        if (before != lesson.missed.cend() && before->first == slot)
            times += (before++)->second;
        if (times != 0)
            merged.emplace_back(slot, times);
    }
    merged.insert(merged.end(), before, lesson.missed.cend());
    lesson.missed = std::move(merged);
    for (const std::uint16_t slot : met)
        own[slot] = {};
    if (lesson.answers.runs == 0)
        pupil.days.erase(day);
    if (pupil.days.empty())
        m_pupils.remove(key);
}

std::vector<PupilRow> LessonTallies::pupilRows(const QStringList& names, const QStringList& keys, QDate day) const
{
    std::vector<PupilRow> shown;
    for (qsizetype pupil = 0; pupil < keys.size(); ++pupil) {
        const auto found = m_pupils.constFind(keys.at(pupil));
        if (found == m_pupils.cend())
            continue;
        const std::map<QDate, PupilDay>& lessons = found.value().days;
        const auto last = day.isNull() ? std::prev(lessons.end()) : lessons.find(day);
        if (last == lessons.end())
            continue;
        PupilRow row;
        row.pupil = static_cast<int>(pupil);
        row.name = names.at(pupil);
        if (day.isNull()) {
            bool first = true;
            for (const auto& [lessonDay, lesson] : lessons) {
                row.answers.runs += lesson.answers.runs;
                row.answers.answered += lesson.answers.answered;
                row.answers.right += lesson.answers.right;
                const std::int64_t saved = *lesson.saved.rbegin();
                row.lastSavedSeconds = first ? saved : std::max(row.lastSavedSeconds, saved);
                first = false;
            }
        } else {
            row.answers = last->second.answers;
            row.lastSavedSeconds = *last->second.saved.rbegin();
        }
        if (last != lessons.begin()) {
            const std::optional<float> now = last->second.answers.rate();
            const std::optional<float> then = std::prev(last)->second.answers.rate();
            if (now && then)
                row.changeTenths = rateTenths(*now) - rateTenths(*then);
        }
        shown.push_back(std::move(row));
    }
    return shown;
}

HardProblems LessonTallies::hardProblems(const QStringList& names, const QStringList& keys, QDate day, int leastMet,
                                         std::size_t count) const
{
    const auto period = m_periods.find(day);
    if (period == m_periods.end())
        return {};
    std::vector<HardProblem> ranked;
    for (std::size_t slot = 0; slot < kProblems; ++slot) {
        const ProblemTally& tally = period->second.problems[slot];
        if (tally.wrong == 0 || tally.met < leastMet)
            continue;
        HardProblem problem;
        problem.divisor = static_cast<std::int8_t>(slot / kDividends + 1);
        problem.dividend = static_cast<std::int16_t>(slot % kDividends);
        problem.met = tally.met;
        problem.wrong = tally.wrong;
        ranked.push_back(std::move(problem));
    }
    HardProblems hard = rankedProblems(std::move(ranked), count);
    // The pupils who missed each problem shown, in the class's order.
    for (qsizetype pupil = 0; pupil < keys.size(); ++pupil) {
        const auto found = m_pupils.constFind(keys.at(pupil));
        if (found == m_pupils.cend())
            continue;
        const PupilTallies& tallies = found.value();
        const PupilDay* lesson = nullptr;
        if (!day.isNull()) {
            const auto onDay = tallies.days.find(day);
            if (onDay == tallies.days.end())
                continue;
            lesson = &onDay->second;
        }
        for (HardProblem& problem : hard.shown) {
            const auto slot = static_cast<std::uint16_t>((problem.divisor - 1) * kDividends + problem.dividend);
            bool missed = false;
            if (lesson == nullptr) {
                missed = tallies.missed[slot] > 0;
            } else {
                const auto at = std::lower_bound(lesson->missed.begin(), lesson->missed.end(), std::pair{slot, 0});
                missed = at != lesson->missed.end() && at->first == slot;
            }
            if (missed)
                problem.pupils << names.at(pupil);
        }
    }
    return hard;
}

std::vector<DivisorTally> LessonTallies::periodTallies(QDate day) const
{
    std::vector<DivisorTally> tallies(kDivisors);
    for (int d = 0; d < kDivisors; ++d)
        tallies[static_cast<std::size_t>(d)].divisor = d + 1;
    const auto period = m_periods.find(day);
    if (period == m_periods.end())
        return tallies;
    for (std::size_t slot = 0; slot < kProblems; ++slot) {
        const ProblemTally& tally = period->second.problems[slot];
        DivisorTally& divisor = tallies[slot / kDividends];
        divisor.answered += tally.met;
        divisor.right += tally.met - tally.wrong;
    }
    return tallies;
}

QStringList LessonTallies::pupilsMissing(const QStringList& names, const QStringList& keys, QDate day) const
{
    if (day.isNull())
        return {};
    QStringList missing;
    for (qsizetype pupil = 0; pupil < keys.size(); ++pupil) {
        const auto found = m_pupils.constFind(keys.at(pupil));
        if (found == m_pupils.cend() || !found.value().days.contains(day))
            missing << names.at(pupil);
    }
    return missing;
}

}  // namespace mokupita
