// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs with known problems for the tests, made the way the program makes
// them: the drill's generator reseeded from a clock that says a chosen time
// of day. Nothing is written into a drill behind its back.
#include "drill/Drill.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace mokupita {

// A problem as the pupil sees it.
struct ShownDivision {
    int dividend;
    int divisor;
};

// A time of day whose reseed makes the next draws these problems, in order.
// Every single problem and every pair has such a time (about five hundred
// times each a day); longer runs mostly have none, so at most two.
TimeOfDay timeDrawing(const std::vector<ShownDivision>& problems);

// A clock that always says `time`.
Clock stoppedClock(TimeOfDay time);

// The run of the two-answer case: 23 ÷ 5 and then 17 ÷ 3.
inline const std::vector<ShownDivision> kTwoAnswerProblems{{23, 5}, {17, 3}};

// 23 ÷ 5 answered 4 remainder 3 (right), 17 ÷ 3 answered 4 remainder 2
// (wrong), and a third problem shown, played through the drill's own
// operations as the practice window plays them.
Drill playTwoAnswers();

// The results file of that run, byte for byte.
QByteArray twoAnswersFileBytes();
// The results report of that run for the pupil `name`.
QStringList twoAnswersReport(const QString& name);

}  // namespace mokupita
