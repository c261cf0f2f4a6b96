// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's words: every text its windows show the pupil or a screen
// reader says, in one list, each word for word as it stands on the screen
// (the spaces between Japanese words are ideographic spaces). Error texts
// stay with the code that finds the error.
#include <QString>

// The practice window.
QString ProgramTitle();             // the window title, "もくぴた"
QString DivideSignText();           // "÷"
QString EqualsSignText();           // "="
QString RemainderWordText();        // "あまり" between the two entries
QString TallyBoxCaption();          // "学習状況"
QString ProblemCountCaption();      // "問題数："
QString RightCountCaption();        // "正解数："
QString StartButtonCaption();       // "れんしゅう　を　はじめる"
QString CheckButtonCaption();       // "こたえ　あわせ"
QString SaveButtonCaption();        // "ほぞん"
QString StartOverButtonCaption();   // "はじめから　やりなおす"
QString ResultsButtonCaption();     // "いんさつ"
QString QuitButtonCaption();        // "おわる"

// What a screen reader calls the practice window's controls.
QString DividendReadAs();       // "わられるかず"
QString DivisorReadAs();        // "わるかず"
QString QuotientReadAs();       // "こたえ"
QString RemainderReadAs();      // "あまり"
QString ProblemCountReadAs();   // "もんだいすう"
QString RightCountReadAs();     // "せいかいすう"
// A problem as a screen reader says it: "23 わる 5".
QString ProblemReadAs(int dividend, int divisor);

// What the pupil is told in a message box.
// When a check comes before the first problem.
QString PressStartMessage();
// Once all problems of a run are done.
QString RunFullMessage();
// When Enter comes with the quotient still empty.
QString AnswerPleaseMessage();
// The quit question, its title and its two buttons.
QString QuitQuestionTitle();   // "確認"
QString QuitQuestion();        // "本当に終了しますか"
QString QuitYesCaption();      // "はい(&Y)"
QString QuitNoCaption();       // "いいえ(&N)"

// The verdict dialogs.
QString RightAnswerTitle();   // "こたえ　あわせえ"
QString WrongAnswerTitle();   // "こたえ　あわせ"
// The verdicts as a screen reader says them.
QString RightVerdict();  // "せいかい"
QString WrongVerdict();  // "まちがい"
// The wrong-answer dialog's line for the correct quotient and remainder.
QString AnswerLine(int quotient, int remainder);
// The wrong verdict with its answer line, as a screen reader says it.
QString WrongVerdictWithAnswer(const QString& answerLine);

// The name prompt before the report.
QString NamePromptTitle();     // "名前の入力"
QString NamePromptText();      // "名前を入れてください"
QString CancelCaption();       // "キャンセル"

// The results window.
QString ResultsTitle();              // "けっか"
QString PrintButtonCaption();        // "いんさつする"
QString CloseResultsCaption();       // "おわる"

// The save dialog's file type.
QString CsvFileFilter();   // "CSVファイル(*.csv)"
