// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The right-answer rate of a run, and its text, as the drill's report and
// the teacher's class table show them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mokupita {

// rightCount / answeredCount * 100 in single precision, the division done
// first; nothing while no problem has been answered.
std::optional<float> rightAnswerRate(std::int32_t rightCount, std::int32_t answeredCount);

// The rate with one decimal, halves rounded away from zero on the decimal
// digits of the single-precision value (6.25 gives "6.3", 66.666664 gives
// "66.7"). printf would round 6.25 to even and give "6.2". The decimal
// separator is the desktop's, handed in (UTF-8).
std::string rateText(float rate, std::string_view decimalSeparator);

}  // namespace mokupita
