// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files of the class folder benchmarks, as the drill's own writer saves
// them, and where a class saves them over a term.
#include "drill/Drill.h"
#include "results/ResultsFile.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <cstdint>
#include <string>
#include <vector>

namespace mokupita {

// A run of 499 answered problems with the 500th shown, as a pupil who
// answers until the last problem leaves it; every run its own, from its own
// time of day, every third answer (shifted by the run) wrong.
inline Drill playRun(int index)
{
    const TimeOfDay start{8 + index / 3600000 % 10, index / 60000 % 60, index / 1000 % 60, index % 1000};
    Drill run([start] { return start; });
    run.reseed();
    for (int n = 1; n < Drill::kMaxProblems; ++n) {
        const Problem p = run.drawNext().value();
        const bool right = (n + index) % 3 != 0;
        const auto outcome =
            run.checkAnswer(std::to_string(p.quotient), std::to_string(right ? p.remainder : p.remainder + 1));
        if (outcome.kind == CheckOutcome::Kind::Right)
            run.countRightAnswer();
    }
    run.drawNext();
    return run;
}

inline QByteArray fileBytes(int index)
{
    const std::string bytes = resultsFileBytes(resultsFileLines(playRun(index)));
    return QByteArray::fromStdString(bytes);
}

// A class over a term, as the teacher's program meets it: `runs` runs of
// `pupils` pupils over `lessons` lesson days, the runs taken in turn, so that
// a lesson holds about runs / lessons of them, most pupils once, a few twice
// and a few not at all. Each file is named for its pupil and the lesson's
// date as a pupil saves it in the class folder ("あおき　はると_0901.csv", a
// second on the same day "あおき　はると_0901 (2).csv"), or in a folder of
// the pupil's own ("あおき　はると/0901.csv"), and dated on its lesson's day
// at the lesson's hour.
struct TermFile {
    QString relativePath;
    std::int64_t savedAtSeconds = 0;
};

// 300 names, none ending in a digit or a copy mark: a name is all there is
// of the pupil after the date is taken off.
inline QString termPupilName(int pupil)
{
    static const QStringList kFamily{
        QStringLiteral("あおき"), QStringLiteral("いとう"), QStringLiteral("うえの"),   QStringLiteral("えんどう"),
        QStringLiteral("おかだ"), QStringLiteral("かとう"), QStringLiteral("きむら"),   QStringLiteral("こばやし"),
        QStringLiteral("さとう"), QStringLiteral("すずき"), QStringLiteral("たかはし"), QStringLiteral("なかむら"),
        QStringLiteral("はやし"), QStringLiteral("ふじた"), QStringLiteral("まつもと"), QStringLiteral("むらかみ"),
        QStringLiteral("やまだ"), QStringLiteral("よしだ"), QStringLiteral("わたなべ"), QStringLiteral("佐々木")};
    static const QStringList kGiven{QStringLiteral("はると"), QStringLiteral("ゆい"),   QStringLiteral("そうた"),
                                    QStringLiteral("さくら"), QStringLiteral("れん"),   QStringLiteral("ひなた"),
                                    QStringLiteral("ゆうと"), QStringLiteral("めい"),   QStringLiteral("こうき"),
                                    QStringLiteral("あかり"), QStringLiteral("たくみ"), QStringLiteral("りこ"),
                                    QStringLiteral("だいち"), QStringLiteral("みお"),   QStringLiteral("けんた")};
    const auto family = static_cast<qsizetype>(pupil % kFamily.size());
    const auto given = static_cast<qsizetype>(pupil / kFamily.size() % kGiven.size());
    return kFamily.at(family) + QStringLiteral("　") + kGiven.at(given);
}

// The lesson days: school days (Monday to Friday) from 1 September 2026.
inline std::vector<QDate> termLessonDays(int lessons)
{
    std::vector<QDate> days;
    for (QDate day(2026, 9, 1); static_cast<int>(days.size()) < lessons; day = day.addDays(1))
        if (day.dayOfWeek() <= 5)
            days.push_back(day);
    return days;
}

inline std::vector<TermFile> termFiles(int runs, int pupils, int lessons, bool folderPerPupil)
{
    const std::vector<QDate> days = termLessonDays(lessons);
    std::vector<TermFile> files;
    files.reserve(static_cast<std::size_t>(runs));
    std::vector<int> savedToday(static_cast<std::size_t>(pupils));
    int lessonBefore = -1;
    for (int run = 0; run < runs; ++run) {
        const int lesson = static_cast<int>(static_cast<std::int64_t>(run) * lessons / runs);
        if (lesson != lessonBefore) {
            std::fill(savedToday.begin(), savedToday.end(), 0);
            lessonBefore = lesson;
        }
        const int pupil = run % pupils;
        const int copy = ++savedToday[static_cast<std::size_t>(pupil)];
        const QDate day = days[static_cast<std::size_t>(lesson)];
        const QString date = day.toString(QStringLiteral("MMdd"));
        const QString second = copy > 1 ? QStringLiteral(" (%1)").arg(copy) : QString();
        const QString name = termPupilName(pupil);
        TermFile file;
        file.relativePath = folderPerPupil ? name + u'/' + date + second + QStringLiteral(".csv")
                                           : name + u'_' + date + second + QStringLiteral(".csv");
        // In the lesson's hour, a pupil after another.
        file.savedAtSeconds =
            QDateTime(day, QTime(10, 0)).toSecsSinceEpoch() + (run % (runs / lessons + 1)) * 7 + copy * 600;
        files.push_back(file);
    }
    return files;
}

}  // namespace mokupita
