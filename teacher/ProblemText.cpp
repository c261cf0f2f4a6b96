// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProblemText.h"

#include "TeacherWords.h"

namespace mokupita {

QString problemText(int dividend, int divisor)
{
    return TeacherWords::kProblemText.arg(dividend).arg(divisor);
}

namespace {

// What the drill's file holds for an answer it did not store (nothing
// entered, or a remainder that was no number); any other number, a negative
// one too, is what the pupil typed.
constexpr int kNothingEntered = -1;

}  // namespace

QString answerText(int quotient, int remainder)
{
    if (quotient == kNothingEntered && remainder == kNothingEntered)
        return TeacherWords::kNothingEnteredText;
    const QString empty = TeacherWords::kNothingEnteredText;
    return TeacherWords::kAnswerText.arg(quotient == kNothingEntered ? empty : QString::number(quotient))
        .arg(remainder == kNothingEntered ? empty : QString::number(remainder));
}

}  // namespace mokupita
