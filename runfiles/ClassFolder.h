// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A class folder as the teacher's program reads it: the drill's saved runs,
// one file per pupil, listed and read with the system's own calls. Plain
// C++, no user-interface toolkit. Every text here is UTF-8.
#include "PupilRun.h"
#include "SavedRun.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace mokupita {

// One *.csv file of a class folder, before it is read, or something beside
// them that is not read (skippedBecause).
struct FolderEntry {
    std::filesystem::path path;
    std::string shownName;  // "name" or "folder/name", without ".csv"
    std::int64_t savedAtSeconds = 0;
    std::int32_t savedAtNanoseconds = 0;
    std::uintmax_t size = 0;
    // Who the file is beside its size and time: a copy that keeps the time
    // (cp -p, rsync, an unzip) or a FAT stick's two-second times leave those
    // as they were, but not the change time nor, for a file put in place of
    // another, the inode.
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t changedAtSeconds = 0;
    std::int32_t changedAtNanoseconds = 0;
    // Set when the entry could not be listed as a file (a subfolder that
    // cannot be opened, "folder/" its shown name; a file gone before its size
    // was read): readRunFile refuses it with this reason.
    std::string listingError;
    // Set for what is listed only to be named, never read: a file whose name
    // is not a run's (notes.txt, a spreadsheet's own file) and a folder two
    // levels down ("folder/deeper/" its shown name). readRunFile hands it
    // back as skipped, with this reason.
    std::string skippedBecause;
    friend bool operator==(const FolderEntry&, const FolderEntry&) = default;
};

// Every *.csv in the folder and in its subfolders one level down, sorted by
// shown name (bytes). Names beginning with "." are left out, as the shell's
// *.csv leaves them out (a USB stick written by a Mac holds a "._name.csv"
// of its own beside every file). A name that is not UTF-8 is shown with its
// bad bytes replaced by U+FFFD; its path keeps the real bytes. What cannot
// be listed is still named (listingError), and so is what is left unread
// (skippedBecause): every other name, and each folder two levels down that
// is not one of the folders listed. A folder linked to twice (or to itself)
// is listed once; nothing is followed deeper than one level, so links in a
// loop end there. A file reached twice (a symbolic link beside it
// or in a subfolder, a second hard link) is one pupil's run and is listed
// once: under its own name rather than a symbolic link's, and of two names
// alike (hard links) under the first by shown name, so that the same one is
// kept on every look.
std::vector<FolderEntry> listClassFolder(const std::filesystem::path& folder);

// A file named by itself (dropped or chosen alone, not a folder): found by
// listing its folder, so that it is named, stamped and read exactly as it
// would be there. Refused when its name does not end in ".csv" or the
// listing does not hold it.
std::variant<FolderEntry, RefusedFile> listNamedFile(const std::filesystem::path& file);

// What changed between two listings of the same folder: the entries that
// are new or whose size, times or identity differ, and the paths no longer
// there.
struct FolderChanges {
    std::vector<FolderEntry> addedOrChanged;
    std::vector<std::filesystem::path> removed;
};
FolderChanges compareListings(const std::vector<FolderEntry>& before, const std::vector<FolderEntry>& after);

// The largest file read: a drill's file of 500 problems is about 13 KB.
inline constexpr std::uintmax_t kLargestRunFile = 1024 * 1024;

// The words of a failure the system gives for a file read, or for a folder
// listed (`shown` its name): what happened, then what the teacher can do.
// Every error a listing or a read meets has words of its own; any other is
// told by its number.
std::string readFailureText(int error);
std::string folderFailureText(const std::string& shown, int error);

// One file read as a run, or refused with its reason. Never throws: a file
// gone, unreadable, too large (refused from its size, and never more than
// kLargestRunFile + 1 bytes read), not a plain file, empty or damaged is a
// RefusedFile; an entry listed as skipped is handed back skipped, unopened.
std::variant<PupilRun, RefusedFile> readRunFile(const FolderEntry& entry);

}  // namespace mokupita
