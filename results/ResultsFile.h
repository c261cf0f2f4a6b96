// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results file: a summary line, then one line per answered problem, as
// comma-separated quoted fields, written in CP932 with CR LF line ends.
#include <string>
#include <vector>

namespace mokupita {

class Drill;

// The file's lines (UTF-8) for the run as it stands.
std::vector<std::string> resultsFileLines(const Drill& drill);

// The bytes of a file holding these lines: CP932, every line ended by CR LF.
std::string resultsFileBytes(const std::vector<std::string>& lines);

}  // namespace mokupita
