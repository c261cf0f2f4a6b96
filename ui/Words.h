// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's words: every text its windows show the pupil or a screen
// reader says, in one list, each word for word as it stands on the screen
// (the spaces between Japanese words are ideographic spaces). Error texts
// stay with the code that finds the error.
#include <QString>

// The practice window.
QString programTitle();             // the window title, "もくぴた"
QString divideSignText();           // "÷"
QString equalsSignText();           // "="
QString remainderWordText();        // "あまり" between the two entries
QString tallyBoxCaption();          // "学習状況"
QString problemCountCaptionText();  // "問題数："
QString rightCountCaptionText();    // "正解数："
QString startButtonCaption();       // "れんしゅう　を　はじめる"
QString checkButtonCaption();       // "こたえ　あわせ"
QString saveButtonCaption();        // "ほぞん"
QString startOverButtonCaption();   // "はじめから　やりなおす"
QString resultsButtonCaption();     // "いんさつ"
QString quitButtonCaption();        // "おわる"

// What a screen reader calls the practice window's controls.
QString dividendReadAs();      // "わられるかず"
QString divisorReadAs();       // "わるかず"
QString quotientReadAs();      // "こたえ"
QString remainderReadAs();     // "あまり"
QString problemCountReadAs();  // "もんだいすう"
QString rightCountReadAs();    // "せいかいすう"
// A problem as a screen reader says it: "23 わる 5".
QString problemReadAs(int dividend, int divisor);
// The problem and the two tallies as the quotient entry is read with them:
// "23 わる 5、もんだいすう 1、せいかいすう 0".
QString problemAndTalliesReadAs(int dividend, int divisor, const QString& problemTally, const QString& rightTally);

// What the pupil is told in a message box.
// When a check comes before the first problem.
QString pressStartMessage();
// Once all problems of a run are done.
QString runFullMessage();
// When Enter comes with the quotient still empty.
QString answerPleaseMessage();
// The quit question, its title and its two buttons.
QString quitQuestionTitle();  // "確認"
QString quitQuestion();       // "本当に終了しますか"
QString quitYesCaption();     // "はい(&Y)"
QString quitNoCaption();      // "いいえ(&N)"

// The verdict dialogs.
QString rightAnswerTitle();  // "こたえ　あわせえ"
QString wrongAnswerTitle();  // "こたえ　あわせ"
// The verdicts as a screen reader says them.
QString rightVerdict();  // "せいかい"
QString wrongVerdict();  // "まちがい"
// The wrong-answer dialog's line for the correct quotient and remainder.
QString answerLine(int quotient, int remainder);
// The wrong verdict with its answer line, as a screen reader says it.
QString wrongVerdictWithAnswer(const QString& answerLine);

// The name prompt before the report.
QString namePromptTitle();  // "名前の入力"
QString namePromptText();   // "名前を入れてください"
QString cancelCaption();    // "キャンセル"

// The results window, and what a screen reader calls its report box.
QString resultsTitle();         // "けっか"
QString printButtonCaption();   // "いんさつする"
QString closeResultsCaption();  // "おわる"
QString reportBoxName();        // "けっか　の　ないよう"

// The save dialog's file type.
QString csvFileFilter();  // "CSVファイル(*.csv)"
