// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whose run a file is. Over a term a pupil saves many files into the class
// folder, and a file is copied about by the desktops of the school; the class
// counts them as one pupil's runs by the name they share:
// - one level down, the folder names its pupil ("いとう/kekka1" is いとう's);
// - in the folder itself, the file's name less what the pupil or a copy
//   added to it at its end (see pupilOfRun).
// Names are compared by their key (pupilKey), so that the same name typed in
// another width or case meets itself.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace mokupita {

// The pupil of a run whose entry shows `shownName` ("name" or "folder/name",
// without ".csv", as the class folder's listing shows it): the folder's name
// or the file's, each less its additions at the end, taken off one after
// another from the last:
// - a number, or a date of numbers, with or without a separator before it
//   ("あおき2", "あおき_0106", "あおき-2025-01-06", "あおき 2"); separators are
//   "_", "-" and its like (‐ – −), ".", a space or a full-width space;
// - a number in parentheses ("あおき (2)", "あおき（２）"), as Windows, GNOME
//   Files, KDE and ChromeOS name a second file of the same name;
// - the copy marks of the desktops: Windows' " - コピー" and " - Copy"
//   (with " (2)" after them for the next copies); GNOME Files' and its
//   forks' " (コピー)", " (別のコピー)", " (3 番目のコピー)", " (copy)",
//   " (another copy)", " (3rd copy)", and of its newer versions " (Copy)",
//   " (Copy 2)", " (コピー 2)"; the Mac's " のコピー" and " copy" (with " 2"
//   after them for the next copies).
// Each is read after NFKC and case folding, so full-width digits, spaces and
// parentheses and half-width katakana count as their usual forms. Letters are
// never taken off: "たろう2号" stays whole, as it ends in a letter.
// An addition that would leave no name is kept, with all before it: "12"
// (a pupil saving under the class number) and "2025-01-06" stay whole, and
// "12 (2)" is 12's. Blanks round the name are dropped.
QString pupilOfRun(QStringView shownName);

// The form two names of one pupil share: NFKC, then case folding, blanks
// round it dropped and blanks within it made one space. "ｱｵｷ" and "アオキ",
// "Aoki" and "AOKI", "１２" and "12" meet; あおき and アオキ do not, nor
// あおき and あおい.
QString pupilKey(QStringView pupil);

// The name shown for a pupil whose runs name them in these forms (one form a
// run, each as pupilOfRun gives it, all of one key): the form most runs
// have; of forms that most runs have alike, the first in the order of their
// character codes. The order puts a full-width katakana name before its
// half-width form, ASCII letters and digits before full-width ones and a
// capital before a small letter, so a tie falls on the usual form; and it
// depends neither on the files' times, which a copy changes, nor on the
// order they were listed in. Empty for no form.
QString shownPupilName(const QStringList& forms);

}  // namespace mokupita
