// SPDX-License-Identifier: GPL-3.0-or-later
// The figures kept up to date run by run against the same figures worked out
// from scratch over the runs there are: after every step of a sequence of
// runs added, saved again and taken away, every period (the whole folder,
// each lesson, a day without runs) has the same pupils' rows, hard problems
// with the same pupils, answers to each divisor and pupils not saved.
#include "teacher/LessonFigures.h"

#include <QDateTime>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>

namespace mokupita {

namespace {

// A run of the sequences: whose, on which day, and the problems drawn from
// its seed out of a small pool, so that problems come up often enough to be
// among the hard ones.
struct KnownRunShape {
    const char* pupil;
    int day;  // of June 2026
    unsigned seed;
    int problems;
};

const KnownRunShape kKnownRuns[] = {
    {"あおき", 2, 1, 12},     // 0
    {"いとう", 2, 2, 12},     // 1
    {"うえの", 2, 3, 9},      // 2
    {"あおき", 9, 4, 12},     // 3
    {"いとう", 9, 5, 0},      // 4: nothing answered
    {"うえの", 9, 6, 15},     // 5
    {"あおき", 2, 7, 10},     // 6: a second run of the first lesson
    {"えんどう", 16, 8, 12},  // 7
    {"あおき", 2, 9, 12},     // 8: saved at the same second as 0
};

PupilRun runOf(int known)
{
    const KnownRunShape& s = kKnownRuns[known];
    PupilRun run;
    run.path = "/class/" + std::to_string(known) + ".csv";
    run.pupil = s.pupil;
    run.savedAtSeconds = QDateTime(QDate(2026, 6, s.day), QTime(10, known == 8 ? 0 : known)).toSecsSinceEpoch();
    unsigned state = s.seed * 2654435761U;
    for (int k = 1; k <= s.problems; ++k) {
        state = state * 1103515245U + 12345U;
        SavedProblem problem;
        problem.number = static_cast<std::int16_t>(k);
        problem.divisor = static_cast<std::int8_t>(2 + (state >> 16) % 2);
        problem.dividend = static_cast<std::int16_t>(problem.divisor * 2 + (state >> 20) % 3);
        problem.right = (state >> 24) % 3 != 0;
        // Now and then a problem the drill never sets: counted nowhere.
        if (k == 7 && s.seed % 2 == 1)
            problem.dividend = 95;
        run.run.problems.push_back(problem);
        ++run.run.answeredCount;
        run.run.rightCount += problem.right ? 1 : 0;
    }
    return run;
}

QDate dayOfKnownRun(int known)
{
    return QDate(2026, 6, kKnownRuns[known].day);
}

QString rowText(const PupilRow& row)
{
    return QStringLiteral("%1 %2: %3 runs %4/%5 at %6 change %7%8")
        .arg(row.pupil)
        .arg(row.name)
        .arg(row.answers.runs)
        .arg(row.answers.right)
        .arg(row.answers.answered)
        .arg(row.lastSavedSeconds)
        .arg(row.changeTenths ? QString::number(*row.changeTenths) : QStringLiteral("none"))
        .arg(row.beingSaved ? QStringLiteral(" saving") : QString());
}

QStringList figuresText(const std::vector<PupilRow>& rows, const HardProblems& hard,
                        const std::vector<DivisorTally>& tallies, const QStringList& missing)
{
    QStringList text;
    for (const PupilRow& row : rows)
        text << rowText(row);
    for (const HardProblem& problem : hard.shown)
        text << QStringLiteral("%1÷%2 %3/%4 by %5")
                    .arg(problem.dividend)
                    .arg(problem.divisor)
                    .arg(problem.wrong)
                    .arg(problem.met)
                    .arg(problem.pupils.join(u','));
    text << QStringLiteral("left off %1").arg(hard.leftOff);
    for (const DivisorTally& tally : tallies)
        text << QStringLiteral("%1: %2/%3").arg(tally.divisor).arg(tally.right).arg(tally.answered);
    text << QStringLiteral("missing ") + missing.join(u',');
    return text;
}

}  // namespace

class TestLessonTallies : public QObject {
    Q_OBJECT

private slots:
    void keptUpToDateAsFromScratch_data();
    void keptUpToDateAsFromScratch();
};

void TestLessonTallies::keptUpToDateAsFromScratch_data()
{
    // Each step: "+k" known run k saved (its file k), "-k" file k taken
    // away, "k>j" file k saved again with known run j.
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("runs coming in over three lessons")
        << QStringList{"+0", "+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8"};
    QTest::newRow("a pupil's only run taken away, then the name again")
        << QStringList{"+0", "+1", "+2", "+7", "-7", "+7"};
    QTest::newRow("a lesson's last run taken away") << QStringList{"+0", "+3", "+5", "-3", "-5"};
    QTest::newRow("saved again, on another day") << QStringList{"+0", "+1", "+3", "0>5", "1>7", "3>0"};
    QTest::newRow("saved again as the same run") << QStringList{"+0", "+1", "0>0", "1>1"};
    QTest::newRow("two runs of a pupil at the same second, one taken away")
        << QStringList{"+0", "+8", "+3", "-8", "+8", "-0"};
    QTest::newRow("everything taken away and read again")
        << QStringList{"+0", "+1", "+2", "+3", "-0", "-1", "-2", "-3", "+3", "+2"};
    QTest::newRow("nothing answered, then answers") << QStringList{"+4", "4>1", "+0", "0>4"};
}

void TestLessonTallies::keptUpToDateAsFromScratch()
{
    QFETCH(QStringList, steps);
    LessonTallies tallies;
    std::map<int, std::pair<int, PupilRun>> files;  // file: known run, run
    for (const QString& step : steps) {
        int file = 0;
        int known = 0;
        if (step.startsWith(u'+')) {
            file = known = step.mid(1).toInt();
            QVERIFY(!files.contains(file));
        } else if (step.startsWith(u'-')) {
            file = step.mid(1).toInt();
            known = -1;
        } else {
            const QStringList ends = step.split(u'>');
            file = ends[0].toInt();
            known = ends[1].toInt();
            QVERIFY(files.contains(file));
        }
        if (const auto before = files.find(file); before != files.end()) {
            tallies.remove(before->second.second, QString::fromUtf8(kKnownRuns[before->second.first].pupil),
                           dayOfKnownRun(before->second.first));
            files.erase(before);
        }
        if (known >= 0) {
            PupilRun run = runOf(known);
            run.path = "/class/" + std::to_string(file) + ".csv";
            tallies.add(run, QString::fromUtf8(kKnownRuns[known].pupil), dayOfKnownRun(known));
            files.emplace(file, std::pair{known, std::move(run)});
        }

        // From scratch: the pupils there are, sorted; each run with its
        // pupil's place and its day.
        std::set<QString> pupils;
        for (const auto& [k, run] : files)
            pupils.insert(QString::fromUtf8(kKnownRuns[run.first].pupil));
        const QStringList names(pupils.begin(), pupils.end());
        std::vector<RecordedRun> recorded;
        for (const auto& [k, run] : files)
            recorded.push_back({&run.second,
                                static_cast<int>(names.indexOf(QString::fromUtf8(kKnownRuns[run.first].pupil))),
                                dayOfKnownRun(run.first)});
        for (const QDate day :
             {QDate(), QDate(2026, 6, 2), QDate(2026, 6, 9), QDate(2026, 6, 16), QDate(2026, 6, 23)}) {
            for (const int leastMet : {1, 5}) {
                const QStringList scratch =
                    figuresText(pupilRows(recorded, names, day), hardProblems(recorded, names, day, leastMet, 3),
                                periodTallies(recorded, day), pupilsMissing(recorded, names, day));
                const QStringList kept =
                    figuresText(tallies.pupilRows(names, names, day),
                                tallies.hardProblems(names, names, day, leastMet, 3), tallies.periodTallies(day),
                                tallies.pupilsMissing(names, names, day));
                const QByteArray where = QStringLiteral("after %1, day %2, met %3 times")
                                             .arg(step, day.toString(Qt::ISODate))
                                             .arg(leastMet)
                                             .toUtf8();
                if (kept != scratch)
                    qWarning("%s:\nkept:    %s\nscratch: %s", where.constData(),
                             qPrintable(kept.join(QStringLiteral(" | "))),
                             qPrintable(scratch.join(QStringLiteral(" | "))));
                QVERIFY2(kept == scratch, where.constData());
            }
        }
    }
}

}  // namespace mokupita

QTEST_GUILESS_MAIN(mokupita::TestLessonTallies)
#include "tst_lesson_tallies.moc"
