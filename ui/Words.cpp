// SPDX-License-Identifier: GPL-3.0-or-later
#include "Words.h"

namespace mokupita {

QString Words::problemReadAs(int dividend, int divisor)
{
    return QStringLiteral("%1 わる %2").arg(dividend).arg(divisor);
}

QString Words::problemAndTalliesReadAs(int dividend, int divisor, const QString& problemTally,
                                       const QString& rightTally)
{
    return problemReadAs(dividend, divisor) + QStringLiteral("、") + problemTally + QStringLiteral("、") + rightTally;
}

QString Words::answerLine(int quotient, int remainder)
{
    return QStringLiteral("こたえは[ ") + QString::number(quotient) + QStringLiteral(" あまり ")
           + QString::number(remainder) + QStringLiteral(" ]です。");
}

QString Words::wrongVerdictWithAnswer(const QString& answerLine)
{
    return kWrongVerdict + QStringLiteral("。") + answerLine;
}

}  // namespace mokupita
