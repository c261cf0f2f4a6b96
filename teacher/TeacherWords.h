// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's program's words: every text its windows, its printed sheet
// and its saved table show, in one list, word for word. They are written as
// a teacher's software writes them (kanji, not the pupils' kana).
#include <QString>

namespace mokupita {

struct TeacherWords {
    // The class window.
    static inline const QString kClassWindowTitle = QStringLiteral("もくぴた　クラスの成績");
    static inline const QString kOpenButtonCaption = QStringLiteral("フォルダーを開く(&O)…");
    static inline const QString kPrintButtonCaption = QStringLiteral("印刷(&P)…");
    static inline const QString kSaveButtonCaption = QStringLiteral("一覧を保存(&S)…");
    static inline const QString kNoFolderText = QStringLiteral("フォルダーが開かれていません");
    // "%1" is the folder's path.
    static inline const QString kFolderText = QStringLiteral("フォルダー：%1");
    // "%1" files of "%2" read.
    static inline const QString kReadingText = QStringLiteral("読み込み中　%1 / %2");
    static inline const QString kTableCaption = QStringLiteral("児童ごとの記録(&T)");
    static inline const QString kChartCaption = QStringLiteral("わる数ごとの正答率");
    // Where the chart comes once there are runs.
    static inline const QString kNoChartText = QStringLiteral("わる数ごとの正答率\n（記録がまだありません）");
    // In the chart's place when its module would not load (a broken
    // installation): "%1" is the module's file, "%2" why, as the system gives it.
    static inline const QString kNoChartModuleText =
        QStringLiteral("わる数ごとの正答率のグラフを表示できません。\n%1 を読み込めませんでした：%2");
    // Why, where the file loads but holds no chart.
    static inline const QString kNotChartModuleText = QStringLiteral("グラフの部品ではありません");
    static inline const QString kMissedCaption = QStringLiteral("間違いの多い問題(&M)");
    static inline const QString kRefusedCaption = QStringLiteral("読めなかったファイル(&F)");
    // The chooser that sorts the class table by keyboard as a click on a
    // column's header does; "%1" is the column's header.
    static inline const QString kSortCaption = QStringLiteral("並べ替え(&R)：");
    static inline const QString kSortReadAs = QStringLiteral("並べ替え");
    static inline const QString kSortAscendingText = QStringLiteral("%1（昇順）");
    static inline const QString kSortDescendingText = QStringLiteral("%1（降順）");

    // The class table's columns are the saved file's (kClassTableHeader).
    // How the time the sheet was printed is written (QDateTime::toString).
    static inline const QString kPrintedTimeFormat = QStringLiteral("yyyy/MM/dd HH:mm");
    // The rate of a divisor with no answer to it.
    static inline const QString kNoRateText = QStringLiteral("なし");

    // The chart.
    static inline const QString kDivisorAxisTitle = QStringLiteral("わる数");
    static inline const QString kShareAxisTitle = QStringLiteral("正答率(%)");
    static inline const QString kShareSetName = QStringLiteral("正答率");
    // How a screen reader and the printed sheet give one bar: "%1" the divisor,
    // "%2" the rate, "%3" the answers to it.
    static inline const QString kShareText = QStringLiteral("わる数 %1：%2 %（%3 問）");

    // The problems most often answered wrong.
    static inline const QString kProblemHeader = QStringLiteral("問題");
    static inline const QString kMissedByHeader = QStringLiteral("間違えた児童");
    static inline const QString kRightAnswerHeader = QStringLiteral("正しい答え");
    // "23 ÷ 5".
    static inline const QString kProblemText = QStringLiteral("%1 ÷ %2");
    // "4 あまり 3".
    static inline const QString kAnswerText = QStringLiteral("%1 あまり %2");
    // "3 人".
    static inline const QString kPupilCountText = QStringLiteral("%1 人");

    // The files not read.
    static inline const QString kFileHeader = QStringLiteral("ファイル");
    static inline const QString kReasonHeader = QStringLiteral("理由");

    // One pupil's problems.
    // "%1" is the pupil.
    static inline const QString kPupilWindowTitle = QStringLiteral("%1 の問題");
    static inline const QString kNumberHeader = QStringLiteral("番号");
    static inline const QString kEnteredHeader = QStringLiteral("答え");
    static inline const QString kMarkHeader = QStringLiteral("判定");
    static inline const QString kRightMark = QStringLiteral("○");
    static inline const QString kWrongMark = QStringLiteral("×");
    static inline const QString kNothingEnteredText = QStringLiteral("（未入力）");
    static inline const QString kCloseButtonCaption = QStringLiteral("閉じる(&C)");

    // The dialogs.
    static inline const QString kChooseFolderTitle = QStringLiteral("クラスのフォルダーを選んでください");
    static inline const QString kSaveTableTitle = QStringLiteral("一覧を保存");
    static inline const QString kCsvFilter = QStringLiteral("CSV ファイル (*.csv)");
    static inline const QString kSavedFileName = QStringLiteral("クラスの成績.csv");

    // The printed sheet: its title, and the time it was printed ("%1").
    static inline const QString kSheetTitle = QStringLiteral("クラスの成績");
    static inline const QString kPrintedAtText = QStringLiteral("印刷日時：%1");

    // What a screen reader calls the controls.
    static inline const QString kTableReadAs = QStringLiteral("児童ごとの記録");
    static inline const QString kChartReadAs = QStringLiteral("わる数ごとの正答率のグラフ");
    static inline const QString kMissedReadAs = QStringLiteral("間違いの多い問題");
    static inline const QString kRefusedReadAs = QStringLiteral("読めなかったファイル");
    static inline const QString kProgressReadAs = QStringLiteral("読み込みの進み具合");
    static inline const QString kProblemsReadAs = QStringLiteral("問題と答え");
};

}  // namespace mokupita
