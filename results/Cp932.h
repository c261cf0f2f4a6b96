// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shift_JIS (code page 932), the encoding the results file is written in.
#include <string>
#include <string_view>

namespace mokupita {

// Converts UTF-8 text to CP932 bytes. Throws AppError for a character CP932
// has no code for.
std::string utf8ToCp932(std::string_view utf8);

}  // namespace mokupita
