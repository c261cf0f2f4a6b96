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
    // Sources that could not be looked at: not there (never, or no longer:
    // a stick pulled, a share gone, a folder renamed) or not answering with
    // an error. What was seen in them stays in `seen` and is not gone: the
    // figures stand until the source is back, and are then brought up to
    // date.
    std::vector<std::filesystem::path> missing;
    // Every folder listed: the sources that are folders and the subfolders
    // files were found in (for the desktop's change events).
    std::vector<std::filesystem::path> folders;
};

// Told how many of the files to read are read; returns false to stop early
// (the look is then of no use and is dropped). Called on the thread that
// called lookAt only.
using LookProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Lists every source (a folder: its *.csv and those one level down; a file:
// itself) and reads what is not in `seen` with the same stamp, the files
// shared out between the calling thread and a helper thread for each further
// processor (at most three). A source that is neither a folder nor a .csv
// file comes back refused with its reason (UTF-8) under its own path, on the
// first look that finds it so; one that cannot be reached comes back in
// `missing`.
FolderLook lookAt(const std::vector<std::filesystem::path>& sources, const SeenFiles& seen,
                  const LookProgress& progress);

// A folder's own times as the system gives them: a file added to it, taken
// out or renamed in it changes them (a file written over in place does
// not). One stat for each folder: far cheaper than listing it, which on a
// network share takes seconds for a class of a thousand runs.
struct FolderTime {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;
    std::int64_t statusSeconds = 0;
    std::int64_t statusNanoseconds = 0;
    int error = 0;  // the folder could not be looked at
    friend bool operator==(const FolderTime&, const FolderTime&) = default;
};
using FolderTimes = std::vector<FolderTime>;
FolderTimes folderTimes(const std::vector<std::filesystem::path>& folders);

}  // namespace mokupita
