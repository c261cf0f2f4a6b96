// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One of the drill's files read from its bytes, in every form a teacher may
// hand it over (as the drill wrote it, or saved again by a spreadsheet).
// Plain C++, no user-interface toolkit.
#include "SavedRun.h"

#include <string_view>
#include <variant>

namespace mokupita {

// The bytes of one file as a run, or why they are not one. A run must be
// whole: one damaged line refuses the file (the drill never writes a part of
// a run, and a part would put wrong counts into the class's figures).
std::variant<SavedRun, RefusedFile> parseRunFile(std::string_view bytes);

}  // namespace mokupita
