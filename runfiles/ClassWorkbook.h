// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class table as an Excel workbook (.xlsx), the form that keeps every
// cell as it is: a name stays the text it is ("05", "=1+1", "𠮷田"), a
// count and a rate are numbers, a time saved is a date and time. Plain C++,
// no user-interface toolkit; written with libxlsxwriter.
#include "ClassTableFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace mokupita {

// The sheet's name when the class gives none that a spreadsheet takes.
inline const std::string kFallbackSheetName = "クラスの成績";

// A sheet name for the class `className` (UTF-8) that Excel takes: each of
// []:*?/\ and every control character replaced by "_", no "'" at either
// end, at most 31 characters as Excel counts them (a character outside the
// Basic Multilingual Plane counts two). A name left empty, or Excel's own
// "History", gives kFallbackSheetName.
std::string workbookSheetName(std::string_view className);

// How wide a column is for `text`, in the widths of a digit: a character
// East Asian scripts write wide (kanji, kana, full-width forms) counts two.
int displayWidth(std::string_view text);

// The bytes of a workbook of one sheet named `sheetName` (see
// workbookSheetName) holding `rows`, the header row first: the header bold
// and frozen above the rows, each column wide enough for its widest text.
// A Text cell is a text cell, never a formula. A Number cell is a number
// shown as its text shows it (its decimals, a "+" it has); a Time cell a
// date and time shown "yyyy/mm/dd hh:mm"; either, when its text is no
// number or time, holds the text (nothing, when empty). The workbook is
// made in a temporary file of the system's temporary folder, which is
// removed. Throws AppError with the message the teacher is shown.
std::string classWorkbookBytes(const std::vector<TableRow>& rows, const std::string& sheetName);

}  // namespace mokupita
