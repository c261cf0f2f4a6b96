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

    // Saving the class table as an Excel workbook or a CSV file: the dialog's
    // file types, the name offered when no one class folder is open, and,
    // after a CSV save, the names it could not keep whole ("%1": each,
    // separated by kNameSeparator).
    static inline const QString kExcelFilter = QStringLiteral("Excel ファイル (*.xlsx)");
    static inline const QString kSavedTableName = QStringLiteral("クラスの成績");
    static inline const QString kCsvLostCharactersText = QStringLiteral(
        "CSV ファイル（シフトJIS）にない文字のある名前は、その文字を「?」にして保存しました：%1\n"
        "名前をそのまま残すには、ファイルの種類で「Excel ファイル (*.xlsx)」を選んで保存してください。");

    // What the folder holds besides runs: the note in the table's place when
    // it holds none (where the drill saves them, and what to do), and the
    // list of what is left unread on purpose, apart from the files that
    // could not be read.
    static inline const QString kFolderNoteText = QStringLiteral(
        "このフォルダーにはドリルの記録がありません。\n"
        "ドリルの記録は、児童がドリルの「ほぞん」で選んだフォルダーに、名前が「.csv」で終わるファイルとして保存されます。"
        "はじめに選ばれているのは、ドリルを起動したフォルダー（メニューから起動したときは、児童のホームフォルダー）です。"
        "このフォルダーとその 1 段下のフォルダーにある記録を読むので、児童にここへ保存させるか、記録のあるフォルダーを"
        "開いてください。");
    static inline const QString kSkippedCaption = QStringLiteral("読まなかったファイル(&U)");
    static inline const QString kSkippedReadAs = QStringLiteral("読まなかったファイル");

    // The print preview: its buttons, and what a screen reader calls its
    // pages.
    static inline const QString kPreviewPrintCaption = QStringLiteral("印刷(&P)");
    static inline const QString kZoomInCaption = QStringLiteral("拡大(&Z)");
    static inline const QString kZoomOutCaption = QStringLiteral("縮小(&X)");
    static inline const QString kWholePageCaption = QStringLiteral("ページ全体(&W)");
    static inline const QString kPreviewReadAs = QStringLiteral("印刷される紙面");

    // The printed sheets' pages and headings: each page's number of the
    // whole ("%1 / %2"), the class (its folder's name, "%1"), a divisor's
    // bar with nothing answered to it ("%1" the divisor, "%2" its answers:
    // no rate, so no percent sign either).
    static inline const QString kPageNumberText = QStringLiteral("%1 / %2");
    static inline const QString kClassOnSheetText = QStringLiteral("クラス：%1");
    static inline const QString kNoShareText = QStringLiteral("わる数 %1：なし（%2 問）");
    // One pupil's sheet, for a talk with the pupil's parents: "%1" the
    // pupil; the runs saved ("%1"), the wrong answers of every run with the
    // right ones, and what it says when there is none.
    static inline const QString kPupilSheetTitle = QStringLiteral("%1 の成績");
    static inline const QString kRunCountOnSheetText = QStringLiteral("保存した回数：%1 回");
    static inline const QString kMissedOnSheetCaption = QStringLiteral("間違えた問題と正しい答え");
    static inline const QString kNoneMissedText = QStringLiteral("間違えた問題はありません。");

    // The bar above the tables, when the folder opened cannot be read as it
    // should: "%1" the time the figures shown were read (kFolderTimeFormat),
    // "%2" (in kFolderMissingText "%1") the folders or files not found,
    // separated by kNameSeparator.
    static inline const QString kFolderTimeFormat = QStringLiteral("HH:mm");
    static inline const QString kNotAnsweringText =
        QStringLiteral("フォルダーが応答しません。表示している記録は %1 の時点のものです。"
                       "ネットワークやサーバーの具合を確かめてください。応答があれば読み直します。");
    static inline const QString kNotAnsweringYetText =
        QStringLiteral("フォルダーが応答しません。ネットワークやサーバーの具合を確かめてください。"
                       "応答があれば読み込みます。");
    static inline const QString kFolderGoneText =
        QStringLiteral("フォルダーが見つかりません。USBメモリーを抜きましたか？"
                       "表示している記録は %1 の時点のものです。%2 が戻ると読み直します。");
    static inline const QString kFolderMissingText =
        QStringLiteral("フォルダーが見つかりません。%1 があるか確かめてください。");
    static inline const QString kSlowLookText =
        QStringLiteral("フォルダーを読んでいます。時間がかかっています。しばらくお待ちください。");

    // A run kept from its last good reading while its file is being saved
    // again, after the pupil's name in the tables.
    static inline const QString kBeingSavedMark = QStringLiteral("（保存中）");
};

}  // namespace mokupita
