// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's program's words: every text its windows, its printed sheet
// and its saved table show, in one list, word for word. They are written as
// a teacher's software writes them (kanji, not the pupils' kana).
#include <QStringView>

namespace mokupita {

// The class window.
inline constexpr QStringView kClassWindowTitle = u"もくぴた　クラスの成績";
inline constexpr QStringView kOpenButtonCaption = u"フォルダーを開く(&O)…";
inline constexpr QStringView kPrintButtonCaption = u"印刷(&P)…";
inline constexpr QStringView kSaveButtonCaption = u"一覧を保存(&S)…";
inline constexpr QStringView kNoFolderText = u"フォルダーが開かれていません";
// "%1" is the folder's path.
inline constexpr QStringView kFolderText = u"フォルダー：%1";
// "%1" files of "%2" read.
inline constexpr QStringView kReadingText = u"読み込み中　%1 / %2";
inline constexpr QStringView kTableCaption = u"児童ごとの記録(&T)";
inline constexpr QStringView kChartCaption = u"わる数ごとの正答率";
// Where the chart comes once there are runs.
inline constexpr QStringView kNoChartText = u"わる数ごとの正答率\n（記録がまだありません）";
// In the chart's place when its module would not load (a broken
// installation): "%1" is the module's file, "%2" why, as the system gives it.
inline constexpr QStringView kNoChartModuleText =
    u"わる数ごとの正答率のグラフを表示できません。\n%1 を読み込めませんでした：%2";
// Why, where the file loads but holds no chart.
inline constexpr QStringView kNotChartModuleText = u"グラフの部品ではありません";
inline constexpr QStringView kMissedCaption = u"間違いの多い問題(&M)";
inline constexpr QStringView kRefusedCaption = u"読めなかったファイル(&F)";
// The chooser that sorts the class table by keyboard as a click on a
// column's header does; "%1" is the column's header.
inline constexpr QStringView kSortCaption = u"並べ替え(&R)：";
inline constexpr QStringView kSortReadAs = u"並べ替え";
inline constexpr QStringView kSortAscendingText = u"%1（昇順）";
inline constexpr QStringView kSortDescendingText = u"%1（降順）";

// The class table's columns are the saved file's (kClassTableHeader).
// How the time the sheet was printed is written (QDateTime::toString).
inline constexpr QStringView kPrintedTimeFormat = u"yyyy/MM/dd HH:mm";
// The rate of a divisor with no answer to it.
inline constexpr QStringView kNoRateText = u"なし";

// The chart.
inline constexpr QStringView kDivisorAxisTitle = u"わる数";
inline constexpr QStringView kShareAxisTitle = u"正答率(%)";
inline constexpr QStringView kShareSetName = u"正答率";
// How a screen reader and the printed sheet give one bar: "%1" the divisor,
// "%2" the rate, "%3" the answers to it.
inline constexpr QStringView kShareText = u"わる数 %1：%2 %（%3 問）";

// The problems most often answered wrong.
inline constexpr QStringView kProblemHeader = u"問題";
inline constexpr QStringView kMissedByHeader = u"間違えた児童";
inline constexpr QStringView kRightAnswerHeader = u"正しい答え";
// "23 ÷ 5".
inline constexpr QStringView kProblemText = u"%1 ÷ %2";
// "4 あまり 3".
inline constexpr QStringView kAnswerText = u"%1 あまり %2";
// "3 人".
inline constexpr QStringView kPupilCountText = u"%1 人";

// The files not read.
inline constexpr QStringView kFileHeader = u"ファイル";
inline constexpr QStringView kReasonHeader = u"理由";

// One pupil's problems.
// "%1" is the pupil.
inline constexpr QStringView kPupilWindowTitle = u"%1 の問題";
inline constexpr QStringView kNumberHeader = u"番号";
inline constexpr QStringView kEnteredHeader = u"答え";
inline constexpr QStringView kMarkHeader = u"判定";
inline constexpr QStringView kRightMark = u"○";
inline constexpr QStringView kWrongMark = u"×";
inline constexpr QStringView kNothingEnteredText = u"（未入力）";
inline constexpr QStringView kCloseButtonCaption = u"閉じる(&C)";

// The dialogs.
inline constexpr QStringView kChooseFolderTitle = u"クラスのフォルダーを選んでください";
inline constexpr QStringView kSaveTableTitle = u"一覧を保存";
inline constexpr QStringView kCsvFilter = u"CSV ファイル (*.csv)";
inline constexpr QStringView kSavedFileName = u"クラスの成績.csv";

// The printed sheet: its title, and the time it was printed ("%1").
inline constexpr QStringView kSheetTitle = u"クラスの成績";
inline constexpr QStringView kPrintedAtText = u"印刷日時：%1";

// What a screen reader calls the controls.
inline constexpr QStringView kTableReadAs = u"児童ごとの記録";
inline constexpr QStringView kChartReadAs = u"わる数ごとの正答率のグラフ";
inline constexpr QStringView kMissedReadAs = u"間違いの多い問題";
inline constexpr QStringView kRefusedReadAs = u"読めなかったファイル";
inline constexpr QStringView kProgressReadAs = u"読み込みの進み具合";
inline constexpr QStringView kProblemsReadAs = u"問題と答え";

}  // namespace mokupita
