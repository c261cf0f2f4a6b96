// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning what the pupil typed into the two answer entries into numbers.
// The text comes in as UTF-8. Full-width digits and the full-width minus,
// which an input method may still deliver, count as their ASCII forms.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mokupita {

// A decimal whole number, optionally after leading blanks and with one "+" or
// "-" sign, within 32 bits. Anything else (empty, trailing characters, hex
// forms, out of range) is not a number.
std::optional<std::int32_t> entryNumber(std::string_view text);

// The quotient entry: nothing when it is refused, which is when it is not a
// number or is -1, the value that stands for "not a number".
std::optional<std::int32_t> quotientEntry(std::string_view text);

// The remainder entry: an empty entry counts as 0; nothing when it is not a
// number.
std::optional<std::int32_t> remainderEntry(std::string_view text);

// The message that ends a check whose remainder entry is not a number.
std::string notAWholeNumberMessage(std::string_view text);

}  // namespace mokupita
