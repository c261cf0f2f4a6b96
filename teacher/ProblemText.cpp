// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProblemText.h"

#include "TeacherWords.h"

namespace mokupita {

QString problemText(int dividend, int divisor)
{
    return TeacherWords::kProblemText.arg(dividend).arg(divisor);
}

QString answerText(int quotient, int remainder)
{
    if (quotient < 0 && remainder < 0)
        return TeacherWords::kNothingEnteredText;
    const QString empty = TeacherWords::kNothingEnteredText;
    return TeacherWords::kAnswerText.arg(quotient < 0 ? empty : QString::number(quotient))
        .arg(remainder < 0 ? empty : QString::number(remainder));
}

}  // namespace mokupita
