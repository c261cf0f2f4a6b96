// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class's figures over a period, a lesson (one day with runs) or the
// whole folder: one row per pupil, the problems that go wrong most often of
// the times they come up, and who has not saved on a day. Worked out from
// the runs as the class records hold them; no widgets.
#include "runfiles/ClassFigures.h"
#include "runfiles/PupilRun.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace mokupita {

// One run of the class, with whose it is and the day it was saved on.
struct RecordedRun {
    const PupilRun* run = nullptr;
    int pupil = -1;  // index into the class's pupils
    QDate day;       // the local day of the file's time
};

// The answers of some runs taken together.
struct Answers {
    int runs = 0;
    std::int64_t answered = 0;
    std::int64_t right = 0;
    // As the drill works a run's rate out; nothing with nothing answered.
    std::optional<float> rate() const;
};

// The rate in tenths of a percent, as the drill writes it with one decimal
// (83.3 % is 833).
int rateTenths(float rate);

// One pupil over the period.
struct PupilRow {
    int pupil = -1;
    QString name;
    Answers answers;
    std::int64_t lastSavedSeconds = 0;
    // The rate of the pupil's last lesson in the period less that of the
    // lesson before it, in tenths of a percent; nothing without both.
    std::optional<int> changeTenths;
    // A run of the pupil's in the period is shown as last read while its
    // file is being saved again.
    bool beingSaved = false;
};

// A null `day` is the whole folder. Every pupil with a run in the period, in
// the order of `names`.
std::vector<PupilRow> pupilRows(const std::vector<RecordedRun>& runs, const QStringList& names, QDate day);

// A problem over the period: how often it came up, how often it went wrong,
// and the pupils who answered it wrong at least once.
struct HardProblem {
    std::int16_t dividend = 0;
    std::int8_t divisor = 0;
    int met = 0;
    int wrong = 0;
    QStringList pupils;  // each once, in the order of the class's names
    std::int16_t quotient() const { return static_cast<std::int16_t>(dividend / divisor); }
    std::int16_t remainder() const { return static_cast<std::int16_t>(dividend % divisor); }
};

struct HardProblems {
    // Of the problems met at least `leastMet` times and answered wrong at
    // least once, those with the largest share of wrong answers, largest
    // first (ties by more wrong answers, then divisor, then dividend): the
    // first `count`, and every further one whose share ties the last.
    std::vector<HardProblem> shown;
    // The problems of the rule not shown.
    int leftOff = 0;
};

HardProblems hardProblems(const std::vector<RecordedRun>& runs, const QStringList& names, QDate day, int leastMet,
                          std::size_t count);

// The class's answers to each divisor 1 to 9 over the period.
std::vector<DivisorTally> periodTallies(const std::vector<RecordedRun>& runs, QDate day);

// The pupils known from any day of the folder with no run on `day`, in the
// order of `names`.
QStringList pupilsMissing(const std::vector<RecordedRun>& runs, const QStringList& names, QDate day);

// The same figures kept up to date run by run: a run's answers and problems
// are added when it is read and taken away when it goes or is read again, so
// that a change costs that run's problems, not the class's (millions over a
// term). Every period is kept, each day with runs and the whole folder, so
// that a lesson chosen costs no more than its rows. A pupil is named by the
// key of the name (pupilKey); the figures come out for the pupils as the
// class lists them, `names` shown and `keys` beside them, in the same order
// as the functions above give them.
class LessonTallies {
public:
    void add(const PupilRun& run, const QString& key, QDate day);
    // Takes away a run added before, as it was added.
    void remove(const PupilRun& run, const QString& key, QDate day);
    void clear();

    std::vector<PupilRow> pupilRows(const QStringList& names, const QStringList& keys, QDate day) const;
    HardProblems hardProblems(const QStringList& names, const QStringList& keys, QDate day, int leastMet,
                              std::size_t count) const;
    std::vector<DivisorTally> periodTallies(QDate day) const;
    QStringList pupilsMissing(const QStringList& names, const QStringList& keys, QDate day) const;

private:
    static constexpr std::size_t kProblems = 9 * 90;
    struct ProblemTally {
        int met = 0;
        int wrong = 0;
    };
    struct Period {
        int runs = 0;
        std::array<ProblemTally, kProblems> problems;
    };
    // Who missed a problem is kept with the pupil, not with the problem: a
    // run's wrong answers go into its pupil's tallies alone (a few thousand
    // bytes together), and only the problems shown ask after the pupils.
    struct PupilDay {
        Answers answers;
        std::multiset<std::int64_t> saved;
        std::vector<std::pair<std::uint16_t, int>> missed;  // problem, wrong answers; by problem
    };
    struct PupilTallies {
        std::map<QDate, PupilDay> days;
        std::vector<int> missed = std::vector<int>(kProblems);  // wrong answers to each problem
    };
    void count(const PupilRun& run, const QString& key, QDate day, int sign);

    struct Own {
        int met = 0;
        int wrong = 0;
    };
    // One run's counts while it is counted, and the problems it met.
    std::array<Own, kProblems> m_own{};
    std::vector<std::uint16_t> m_met;
    std::map<QDate, Period> m_periods;  // a null date: the whole folder
    QHash<QString, PupilTallies> m_pupils;
};

}  // namespace mokupita
