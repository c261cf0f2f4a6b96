// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's words: every text its windows show the pupil or a screen
// reader says, and the texts of the errors the windows find, in one list,
// each word for word as it stands on the screen (the spaces between Japanese
// words are ideographic spaces). The windows read them as Words::kName. The
// error texts of the plain C++ layers, which know no Qt, stand with the code
// that finds the error: drill/EntryNumber.cpp (a remainder that is not a
// number) and results/Cp932.cpp (a text that Shift_JIS cannot hold).
#include <QString>

namespace mokupita {

struct Words {

    // The practice window.
    // The window title.
    static inline const QString kProgramTitle = QStringLiteral("もくぴた");
    static inline const QString kDivideSignText = QStringLiteral("÷");
    static inline const QString kEqualsSignText = QStringLiteral("=");
    // "あまり" between the two entries.
    static inline const QString kRemainderWordText = QStringLiteral("あまり");
    static inline const QString kTallyBoxCaption = QStringLiteral("学習状況");
    static inline const QString kProblemCountCaptionText = QStringLiteral("問題数：");
    static inline const QString kRightCountCaptionText = QStringLiteral("正解数：");
    static inline const QString kStartButtonCaption = QStringLiteral("れんしゅう　を　はじめる");
    static inline const QString kCheckButtonCaption = QStringLiteral("こたえ　あわせ");
    static inline const QString kSaveButtonCaption = QStringLiteral("ほぞん");
    static inline const QString kStartOverButtonCaption = QStringLiteral("はじめから　やりなおす");
    static inline const QString kResultsButtonCaption = QStringLiteral("いんさつ");
    static inline const QString kQuitButtonCaption = QStringLiteral("おわる");

    // What a screen reader calls the practice window's controls.
    static inline const QString kDividendReadAs = QStringLiteral("わられるかず");
    static inline const QString kDivisorReadAs = QStringLiteral("わるかず");
    static inline const QString kQuotientReadAs = QStringLiteral("こたえ");
    static inline const QString kRemainderReadAs = QStringLiteral("あまり");
    static inline const QString kProblemCountReadAs = QStringLiteral("もんだいすう");
    static inline const QString kRightCountReadAs = QStringLiteral("せいかいすう");
    // A problem as a screen reader says it: "23 わる 5".
    static QString problemReadAs(int dividend, int divisor);
    // The problem and the two tallies as the quotient entry is read with them:
    // "23 わる 5、もんだいすう 1、せいかいすう 0".
    static QString problemAndTalliesReadAs(int dividend, int divisor, const QString& problemTally,
                                           const QString& rightTally);

    // What the pupil is told in a message box.
    // When a check comes before the first problem.
    static inline const QString kPressStartMessage = QStringLiteral("「れんしゅう　を　はじめる」を　おしてね。");
    // Once all problems of a run are done.
    static inline const QString kRunFullMessage =
        QStringLiteral("５００もん　ぜんぶ　おわったよ。けっかを　ほぞん　したり　いんさつ　したり　できるよ。");
    // When Enter comes with the quotient still empty.
    static inline const QString kAnswerPleaseMessage = QStringLiteral("こたえを　いれてね。");
    // The quit question, its title and its two buttons.
    static inline const QString kQuitQuestionTitle = QStringLiteral("確認");
    static inline const QString kQuitQuestion = QStringLiteral("本当に終了しますか");
    static inline const QString kQuitYesCaption = QStringLiteral("はい(&Y)");
    static inline const QString kQuitNoCaption = QStringLiteral("いいえ(&N)");

    // The verdict dialogs.
    static inline const QString kRightAnswerTitle = QStringLiteral("こたえ　あわせえ");
    static inline const QString kWrongAnswerTitle = QStringLiteral("こたえ　あわせ");
    // The verdicts as a screen reader says them.
    static inline const QString kRightVerdict = QStringLiteral("せいかい");
    static inline const QString kWrongVerdict = QStringLiteral("まちがい");
    // The wrong-answer dialog's line for the correct quotient and remainder.
    static QString answerLine(int quotient, int remainder);
    // The wrong verdict with its answer line, as a screen reader says it.
    static QString wrongVerdictWithAnswer(const QString& answerLine);

    // The name prompt before the report.
    static inline const QString kNamePromptTitle = QStringLiteral("名前の入力");
    static inline const QString kNamePromptText = QStringLiteral("名前を入れてください");
    static inline const QString kCancelCaption = QStringLiteral("キャンセル");

    // The results window, and what a screen reader calls its report box.
    static inline const QString kResultsTitle = QStringLiteral("けっか");
    static inline const QString kPrintButtonCaption = QStringLiteral("いんさつする");
    static inline const QString kCloseResultsCaption = QStringLiteral("おわる");
    static inline const QString kReportBoxName = QStringLiteral("けっか　の　ないよう");

    // The save dialog's file type.
    static inline const QString kCsvFileFilter = QStringLiteral("CSVファイル(*.csv)");

    // The errors the windows find, shown in the error box.
    // Printing, without a default printer and with one that does not print.
    static inline const QString kNoDefaultPrinter = QStringLiteral("デフォルト プリンタが存在しません");
    static inline const QString kPrinterNotValid = QStringLiteral("選択したプリンタは有効ではありません");
    // A verdict picture that cannot be read, followed by why.
    static inline const QString kPictureUnreadable = QStringLiteral("画像データを読み込めません: ");
    static inline const QString kOutOfMemory = QStringLiteral("メモリが足りません");
};

}  // namespace mokupita
