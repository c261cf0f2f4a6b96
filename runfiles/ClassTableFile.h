// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class table as the teacher's program shows and saves it: one row per
// pupil's run. Plain C++, no user-interface toolkit; every text here is
// UTF-8 but the saved file's bytes.
#include "PupilRun.h"

#include <string>
#include <string_view>
#include <vector>

namespace mokupita {

// The class table's column headers, as the window and the saved file show
// them.
inline const std::vector<std::string> kClassTableHeader{"名前", "保存日時", "問題数", "正解数", "正答率"};

// The class table's cells (UTF-8), the header row first, one row per run in
// the order given: the shown name, the file's time as local
// "YYYY/MM/DD HH:MM", the counts, and the rate with one decimal as the drill
// rounds it (empty for a run of no problem).
std::vector<std::vector<std::string>> classTableRows(const std::vector<const PupilRun*>& runs,
                                                     std::string_view decimalSeparator);

// The class table as a CSV file in the drill's own convention: CP932, every
// field quoted, CR LF after every line. `rows` are UTF-8 fields, the header
// row first. A double quote in a field is doubled. A character CP932 has no
// code for (a pupil's file name may hold one) is written as "?", so that the
// table is always saved: the teacher sees the "?" in the name, and no other
// cell is touched. Bytes that are not UTF-8 are written as "?" the same way.
// Every field is text here: see the typed form below for what that means.
std::string classTableFileBytes(const std::vector<std::vector<std::string>>& rows);

// One cell of the saved class table: its text as the CSV holds it (UTF-8,
// numbers with "."), and what a spreadsheet should hold it as. A Number
// cell whose text is no number (a rate of no problem, "なし" or empty) is
// held as its text; a Time cell's text is "YYYY/MM/DD HH:MM".
struct TableCell {
    enum class Kind { Text, Number, Time };
    Kind kind = Kind::Text;
    std::string text;
};
using TableRow = std::vector<TableCell>;

// The class table as a CSV file, as above. A spreadsheet takes a field that
// begins with "=", "+", "-", "@", a tab or a carriage return for a formula
// (a pupil may name a file "=1+1"): such a field is written with a "'"
// before it, which makes it text there. Only a Number cell that holds a
// number of the program's own ("+2.0", "-3.0" of a change) is written as it
// is, so that it stays a number.
std::string classTableFileBytes(const std::vector<TableRow>& rows);

// The texts of the table (the header row left out) that hold a character
// CP932 has no code for, each once, in the order of the table: the names the
// CSV file shows with a "?".
std::vector<std::string> textsCp932Lacks(const std::vector<TableRow>& rows);

// Whether `text` is wholly a number as the program writes one ("12",
// "65.0", "+2.0", "-3.0"), and its value.
bool tableNumber(std::string_view text, double* value = nullptr);

}  // namespace mokupita
