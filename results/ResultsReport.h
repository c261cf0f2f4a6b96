// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results report: a title with the pupil's name, the counts and the rate,
// and one line per answered problem with a blank copy for practice on paper.
#include <string>
#include <string_view>
#include <vector>

namespace mokupita {

class Drill;

// The drill's name in the title line.
inline constexpr std::string_view kDrillTitle = "あまりのある わりざん";

// The report's lines (UTF-8) for the run as it stands. The rate is written
// with the desktop's decimal separator.
std::vector<std::string> reportLines(const Drill& drill, std::string_view pupilName,
                                     std::string_view decimalSeparator = ".");

}  // namespace mokupita
