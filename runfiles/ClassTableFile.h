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
std::string classTableFileBytes(const std::vector<std::vector<std::string>>& rows);

}  // namespace mokupita
