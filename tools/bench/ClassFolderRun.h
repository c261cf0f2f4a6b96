// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files of the class folder benchmarks, as the drill's own writer saves
// them.
#include "drill/Drill.h"
#include "results/ResultsFile.h"

#include <QByteArray>

#include <string>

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

}  // namespace mokupita
