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
    // In a chart's place when its module would not load (a broken
    // installation): "%1" is the chart's caption, "%2" the module's file,
    // "%3" why, as the system gives it.
    static inline const QString kNoChartModuleText =
        QStringLiteral("%1のグラフを表示できません。\n%2 を読み込めませんでした：%3");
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

    // The lesson shown: one day with runs, or every day of the folder. "%1"
    // the date, "%2" its day of the week (one of kWeekdays, Monday first).
    static inline const QString kLessonCaption = QStringLiteral("授業日(&L)：");
    static inline const QString kLessonReadAs = QStringLiteral("授業日");
    static inline const QString kWholeFolderText = QStringLiteral("すべての日");
    static inline const QString kDayFormat = QStringLiteral("yyyy/MM/dd");
    static inline const QString kDayText = QStringLiteral("%1（%2）");
    static inline const QString kWeekdays = QStringLiteral("月火水木金土日");
    // The class table by pupil, or by run as each file was saved.
    static inline const QString kViewCaption = QStringLiteral("表示(&V)：");
    static inline const QString kViewReadAs = QStringLiteral("表示");
    static inline const QString kByPupilText = QStringLiteral("児童ごと");
    static inline const QString kByRunText = QStringLiteral("回ごと");
    // Who saved on the day shown ("%1" pupils known from the folder, "%2"
    // of them with a run that day), and how many pupils the folder shows.
    static inline const QString kSavedCountText = QStringLiteral("%1人中%2人が保存");
    static inline const QString kPupilCountShownText = QStringLiteral("児童 %1人");
    static inline const QString kMissingCaption = QStringLiteral("保存していない児童(&N)");
    static inline const QString kMissingReadAs = QStringLiteral("保存していない児童");

    // The class table by pupil.
    static inline const QString kPupilHeader = QStringLiteral("名前");
    static inline const QString kRunsHeader = QStringLiteral("回数");
    static inline const QString kAnsweredHeader = QStringLiteral("問題数");
    static inline const QString kRightHeader = QStringLiteral("正解数");
    static inline const QString kRateHeader = QStringLiteral("正答率");
    static inline const QString kLastSavedHeader = QStringLiteral("最後の保存");
    static inline const QString kChangeHeader = QStringLiteral("前回との差");
    // How a time saved is written (QDateTime::toString), as in the table by
    // run.
    static inline const QString kSavedTimeFormat = QStringLiteral("yyyy/MM/dd HH:mm");
    // Between names in one cell.
    static inline const QString kNameSeparator = QStringLiteral("、");

    // How the time the sheet was printed is written (QDateTime::toString).
    static inline const QString kPrintedTimeFormat = QStringLiteral("yyyy/MM/dd HH:mm");
    // The rate of a divisor with no answer to it.
    static inline const QString kNoRateText = QStringLiteral("なし");

    // The chart.
    static inline const QString kDivisorAxisTitle = QStringLiteral("わる数");
    static inline const QString kShareAxisTitle = QStringLiteral("正答率(%)");
    static inline const QString kShareSetName = QStringLiteral("正答率");
    // One pupil's rate lesson by lesson.
    static inline const QString kTrendChartCaption = QStringLiteral("授業ごとの正答率");
    static inline const QString kLessonAxisTitle = QStringLiteral("授業日");
    static inline const QString kTrendChartReadAs = QStringLiteral("授業ごとの正答率のグラフ");
    // How a screen reader and the printed sheet give one bar: "%1" the divisor,
    // "%2" the rate, "%3" the answers to it.
    static inline const QString kShareText = QStringLiteral("わる数 %1：%2 %（%3 問）");
    // Under a bar's rate, its answers ("%1").
    static inline const QString kBarAnswersText = QStringLiteral("%1 問");

    // The problems most often answered wrong.
    static inline const QString kProblemHeader = QStringLiteral("問題");
    static inline const QString kMissedByHeader = QStringLiteral("間違えた児童");
    static inline const QString kWrongShareHeader = QStringLiteral("間違えた割合(%)");
    static inline const QString kMetHeader = QStringLiteral("出た回数");
    static inline const QString kWrongHeader = QStringLiteral("間違えた回数");
    static inline const QString kMissedNamesHeader = QStringLiteral("児童の名前");
    // The rule the list follows ("%1" the least times met), and the problems
    // of the rule not listed ("%1").
    static inline const QString kHardRuleText =
        QStringLiteral("%1 回以上出た問題を、間違えた割合の高い順に並べています。");
    static inline const QString kHardLeftOffText = QStringLiteral("ほか %1 問");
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
    // The lesson shown ("%1": its day, or the whole folder), and who did not
    // save that day ("%1": their names).
    static inline const QString kPeriodText = QStringLiteral("授業日：%1");
    static inline const QString kMissingOnSheetText = QStringLiteral("保存していない児童：%1");

    // What a screen reader calls the controls.
    static inline const QString kTableReadAs = QStringLiteral("児童ごとの記録");
    static inline const QString kChartReadAs = QStringLiteral("わる数ごとの正答率のグラフ");
    static inline const QString kMissedReadAs = QStringLiteral("間違いの多い問題");
    static inline const QString kRefusedReadAs = QStringLiteral("読めなかったファイル");
    static inline const QString kProgressReadAs = QStringLiteral("読み込みの進み具合");
    static inline const QString kProblemsReadAs = QStringLiteral("問題と答え");

    // One pupil over the lessons.
    // "%1" is the pupil.
    static inline const QString kPupilHistoryTitle = QStringLiteral("%1 の記録");
    static inline const QString kPupilRunsCaption = QStringLiteral("回ごとの記録(&T)");
    static inline const QString kPupilRunsReadAs = QStringLiteral("回ごとの記録");
    // The forms of the name the runs were saved under, when more than one
    // ("%1": each, separated by kNameSeparator).
    static inline const QString kMergedFormsText = QStringLiteral(
        "%1 をひとりの児童としてまとめています。どのファイルの記録かは、回ごとの記録の「名前」にあります。");
    // One lesson's rate, as a screen reader and paper give it: "%1" the day
    // (kDayFormat), "%2" the rate, "%3" the answers of the lesson.
    static inline const QString kLessonRateText = QStringLiteral("%1：%2 %（%3 問）");
    // The divisors the pupil misses most.
    static inline const QString kPupilDivisorsCaption = QStringLiteral("間違いの多いわる数(&D)");
    static inline const QString kPupilDivisorsReadAs = QStringLiteral("間違いの多いわる数");
    static inline const QString kDivisorHeader = QStringLiteral("わる数");
    static inline const QString kWrongCountHeader = QStringLiteral("間違えた数");

    // A run kept from its last good reading while its file is being saved
    // again, after the pupil's name in the tables.
    static inline const QString kBeingSavedMark = QStringLiteral("（保存中）");
};

}  // namespace mokupita
