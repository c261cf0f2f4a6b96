// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace mokupita {

// The rate with one decimal, halves rounded away from zero on the decimal
// digits of the single-precision value (6.25 gives "6.3", 66.666664 gives
// "66.7"). printf would round 6.25 to even and give "6.2". The decimal
// separator is the desktop's, handed in (UTF-8).
std::string rateText(float rate, std::string_view decimalSeparator);

}  // namespace mokupita
