// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One pupil's run as the class table shows it: the file it was read from and
// what it holds. Every text here is UTF-8.
#include "SavedRun.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace mokupita {

struct PupilRun {
    std::filesystem::path path;
    std::string pupil;                // file name without ".csv", "folder/name" one level down
    std::int64_t savedAtSeconds = 0;  // the file's modification time, seconds since the epoch
    std::int32_t savedAtNanoseconds = 0;
    std::uintmax_t size = 0;  // with the time, what tells a changed file
    SavedRun run;
};

}  // namespace mokupita
