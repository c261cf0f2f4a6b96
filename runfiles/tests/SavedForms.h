// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drill's file of a known run, as the drill writes it and as a
// spreadsheet writes it again, made from the drill's own lines.
#include "runfiles/SavedRun.h"

#include <string>
#include <vector>

namespace mokupita {

// A run of 40 problems played through the drill: right answers, wrong
// remainders, problems passed over, one whose remainder entry was not a
// number (its quotient stored, its remainder not), and negative quotients
// typed (the entries take them; only -1 stands for nothing entered).
struct PlayedRun {
    std::vector<std::string> lines;  // the drill's lines, UTF-8
    SavedRun expected;               // what reading its file must give
};
const PlayedRun& playedRun();

// How a program writes the lines again.
struct SavedForm {
    bool cp932 = true;
    bool byteOrderMark = false;
    bool quoteNumbers = true;  // the drill quotes every field, Calc only text
    bool quoteText = true;
    bool crLf = true;
    int padding = 0;  // empty fields added to the first line (the widest row's width)
    bool blankLastLine = false;
    bool quotePadding = false;  // the padding as "" (a writer that quotes every field)
};
std::string savedBytes(const std::vector<std::string>& lines, const SavedForm& form);

}  // namespace mokupita
