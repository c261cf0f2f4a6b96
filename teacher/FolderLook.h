// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One look at what the teacher opened: which files are new or changed since
// the last look (read now), and which are gone. Plain C++; it runs on a
// worker thread, away from the window.
#include "runfiles/ClassFolder.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace mokupita {

// A file as the last look saw it: any change of its size, its times or the
// file the name leads to means it is read again. The change time is what a
// copy that keeps the modification time (cp -p, rsync, an unzip of another
// version of the same size) still changes; the device and inode, a file put
// in place of another.
struct FileStamp {
    std::uintmax_t size = 0;
    std::int64_t savedAtSeconds = 0;
    std::int32_t savedAtNanoseconds = 0;  // a file saved again within the second
    std::int64_t changedAtSeconds = 0;
    std::int32_t changedAtNanoseconds = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
// The stamp of a listed file.
FileStamp stampOf(const FolderEntry& entry);
using SeenFiles = std::map<std::filesystem::path, FileStamp>;

// One file read: a run, or why it is not one.
struct ReadOutcome {
    FolderEntry entry;
    std::variant<PupilRun, RefusedFile> outcome;
};

struct FolderLook {
    std::vector<ReadOutcome> read;            // new or changed files, in listing order
    std::vector<std::filesystem::path> gone;  // seen before, not there now
    SeenFiles seen;                           // every file as it is now
};

// Told how many of the files to read are read; returns false to stop early
// (the look is then of no use and is dropped). Called on the thread that
// called lookAt only.
using LookProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Lists every source (a folder: its *.csv and those one level down; a file:
// itself) and reads what is not in `seen` with the same stamp, the files
// shared out between the calling thread and a helper thread for each further
// processor (at most three). A source that does not exist, or is neither a
// folder nor a .csv file, comes back refused with its reason (UTF-8) under
// its own path.
FolderLook lookAt(const std::vector<std::filesystem::path>& sources, const SeenFiles& seen,
                  const LookProgress& progress);

}  // namespace mokupita
