// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shift_JIS (code page 932), the encoding the results file and the teacher's
// saved class table are written in.
#include <string>
#include <string_view>

namespace mokupita {

// What the conversion does with a character CP932 has no code for, and with
// bytes that are not UTF-8.
enum class Unencodable {
    // Throws AppError: the drill's own file holds only texts it wrote.
    Throw,
    // Writes one "?" in its place and goes on: a pupil's file name in the
    // class table may hold such a character, and the table is saved anyway.
    QuestionMark,
};

// Converts UTF-8 text to CP932 bytes. Throws AppError when the conversion
// cannot be begun, and, as `unencodable` says, for a character it cannot
// write.
std::string utf8ToCp932(std::string_view utf8, Unencodable unencodable = Unencodable::Throw);

}  // namespace mokupita
