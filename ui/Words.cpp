// SPDX-License-Identifier: GPL-3.0-or-later
#include "Words.h"

QString programTitle()
{
    return QStringLiteral("もくぴた");
}

QString divideSignText()
{
    return QStringLiteral("÷");
}

QString equalsSignText()
{
    return QStringLiteral("=");
}

QString remainderWordText()
{
    return QStringLiteral("あまり");
}

QString tallyBoxCaption()
{
    return QStringLiteral("学習状況");
}

QString problemCountCaptionText()
{
    return QStringLiteral("問題数：");
}

QString rightCountCaptionText()
{
    return QStringLiteral("正解数：");
}

QString startButtonCaption()
{
    return QStringLiteral("れんしゅう　を　はじめる");
}

QString checkButtonCaption()
{
    return QStringLiteral("こたえ　あわせ");
}

QString saveButtonCaption()
{
    return QStringLiteral("ほぞん");
}

QString startOverButtonCaption()
{
    return QStringLiteral("はじめから　やりなおす");
}

QString resultsButtonCaption()
{
    return QStringLiteral("いんさつ");
}

QString quitButtonCaption()
{
    return QStringLiteral("おわる");
}

QString dividendReadAs()
{
    return QStringLiteral("わられるかず");
}

QString divisorReadAs()
{
    return QStringLiteral("わるかず");
}

QString quotientReadAs()
{
    return QStringLiteral("こたえ");
}

QString remainderReadAs()
{
    return QStringLiteral("あまり");
}

QString problemCountReadAs()
{
    return QStringLiteral("もんだいすう");
}

QString rightCountReadAs()
{
    return QStringLiteral("せいかいすう");
}

QString problemReadAs(int dividend, int divisor)
{
    return QStringLiteral("%1 わる %2").arg(dividend).arg(divisor);
}

QString problemAndTalliesReadAs(int dividend, int divisor, const QString& problemTally, const QString& rightTally)
{
    return problemReadAs(dividend, divisor) + QStringLiteral("、") + problemTally + QStringLiteral("、") + rightTally;
}

QString pressStartMessage()
{
    return QStringLiteral("「れんしゅう　を　はじめる」を　おしてね。");
}

QString runFullMessage()
{
    return QStringLiteral("５００もん　ぜんぶ　おわったよ。けっかを　ほぞん　したり　いんさつ　したり　できるよ。");
}

QString answerPleaseMessage()
{
    return QStringLiteral("こたえを　いれてね。");
}

QString quitQuestionTitle()
{
    return QStringLiteral("確認");
}

QString quitQuestion()
{
    return QStringLiteral("本当に終了しますか");
}

QString quitYesCaption()
{
    return QStringLiteral("はい(&Y)");
}

QString quitNoCaption()
{
    return QStringLiteral("いいえ(&N)");
}

QString rightAnswerTitle()
{
    return QStringLiteral("こたえ　あわせえ");
}

QString wrongAnswerTitle()
{
    return QStringLiteral("こたえ　あわせ");
}

QString rightVerdict()
{
    return QStringLiteral("せいかい");
}

QString wrongVerdict()
{
    return QStringLiteral("まちがい");
}

QString answerLine(int quotient, int remainder)
{
    return QStringLiteral("こたえは[ ") + QString::number(quotient) + QStringLiteral(" あまり ")
           + QString::number(remainder) + QStringLiteral(" ]です。");
}

QString wrongVerdictWithAnswer(const QString& answerLine)
{
    return wrongVerdict() + QStringLiteral("。") + answerLine;
}

QString namePromptTitle()
{
    return QStringLiteral("名前の入力");
}

QString namePromptText()
{
    return QStringLiteral("名前を入れてください");
}

QString cancelCaption()
{
    return QStringLiteral("キャンセル");
}

QString resultsTitle()
{
    return QStringLiteral("けっか");
}

QString printButtonCaption()
{
    return QStringLiteral("いんさつする");
}

QString closeResultsCaption()
{
    return QStringLiteral("おわる");
}

QString reportBoxName()
{
    return QStringLiteral("けっか　の　ないよう");
}

QString csvFileFilter()
{
    return QStringLiteral("CSVファイル(*.csv)");
}
