// SPDX-License-Identifier: GPL-3.0-or-later
#include "Words.h"

QString ProgramTitle()
{
    return QStringLiteral("もくぴた");
}

QString DivideSignText()
{
    return QStringLiteral("÷");
}

QString EqualsSignText()
{
    return QStringLiteral("=");
}

QString RemainderWordText()
{
    return QStringLiteral("あまり");
}

QString TallyBoxCaption()
{
    return QStringLiteral("学習状況");
}

QString ProblemCountCaption()
{
    return QStringLiteral("問題数：");
}

QString RightCountCaption()
{
    return QStringLiteral("正解数：");
}

QString StartButtonCaption()
{
    return QStringLiteral("れんしゅう　を　はじめる");
}

QString CheckButtonCaption()
{
    return QStringLiteral("こたえ　あわせ");
}

QString SaveButtonCaption()
{
    return QStringLiteral("ほぞん");
}

QString StartOverButtonCaption()
{
    return QStringLiteral("はじめから　やりなおす");
}

QString ResultsButtonCaption()
{
    return QStringLiteral("いんさつ");
}

QString QuitButtonCaption()
{
    return QStringLiteral("おわる");
}

QString DividendReadAs()
{
    return QStringLiteral("わられるかず");
}

QString DivisorReadAs()
{
    return QStringLiteral("わるかず");
}

QString QuotientReadAs()
{
    return QStringLiteral("こたえ");
}

QString RemainderReadAs()
{
    return QStringLiteral("あまり");
}

QString ProblemCountReadAs()
{
    return QStringLiteral("もんだいすう");
}

QString RightCountReadAs()
{
    return QStringLiteral("せいかいすう");
}

QString ProblemReadAs(int dividend, int divisor)
{
    return QStringLiteral("%1 わる %2").arg(dividend).arg(divisor);
}

QString PressStartMessage()
{
    return QStringLiteral("「れんしゅう　を　はじめる」を　おしてね。");
}

QString RunFullMessage()
{
    return QStringLiteral("５００もん　ぜんぶ　おわったよ。けっかを　ほぞん　したり　いんさつ　したり　できるよ。");
}

QString AnswerPleaseMessage()
{
    return QStringLiteral("こたえを　いれてね。");
}

QString QuitQuestionTitle()
{
    return QStringLiteral("確認");
}

QString QuitQuestion()
{
    return QStringLiteral("本当に終了しますか");
}

QString QuitYesCaption()
{
    return QStringLiteral("はい(&Y)");
}

QString QuitNoCaption()
{
    return QStringLiteral("いいえ(&N)");
}

QString RightAnswerTitle()
{
    return QStringLiteral("こたえ　あわせえ");
}

QString WrongAnswerTitle()
{
    return QStringLiteral("こたえ　あわせ");
}

QString RightVerdict()
{
    return QStringLiteral("せいかい");
}

QString WrongVerdict()
{
    return QStringLiteral("まちがい");
}

QString AnswerLine(int quotient, int remainder)
{
    return QStringLiteral("こたえは[ ") + QString::number(quotient) + QStringLiteral(" あまり ")
           + QString::number(remainder) + QStringLiteral(" ]です。");
}

QString WrongVerdictWithAnswer(const QString& answerLine)
{
    return WrongVerdict() + QStringLiteral("。") + answerLine;
}

QString NamePromptTitle()
{
    return QStringLiteral("名前の入力");
}

QString NamePromptText()
{
    return QStringLiteral("名前を入れてください");
}

QString CancelCaption()
{
    return QStringLiteral("キャンセル");
}

QString ResultsTitle()
{
    return QStringLiteral("けっか");
}

QString PrintButtonCaption()
{
    return QStringLiteral("いんさつする");
}

QString CloseResultsCaption()
{
    return QStringLiteral("おわる");
}

QString CsvFileFilter()
{
    return QStringLiteral("CSVファイル(*.csv)");
}
