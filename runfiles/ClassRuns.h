// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the teacher's program reads: the drill's saved runs, one file per
// pupil, in every form a teacher may hand them over (as the drill wrote them,
// or saved again by a spreadsheet). Plain C++, no user-interface toolkit.
// Every text here is UTF-8.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mokupita {

// One answered problem of a saved run, as its file holds it. Five small
// numbers and the file's mark; the right answer follows from the problem.
// The entered numbers are whatever the pupil typed that the entries took,
// which is any 32-bit number, so they are the only wide fields (20 bytes in
// all).
struct SavedProblem {
    std::int16_t number = 0;            // its place in the run, 1 to 500
    std::int8_t divisor = 0;            // 1 to 9
    std::int16_t dividend = 0;          // divisor to 10 × divisor - 1
    std::int32_t enteredQuotient = -1;  // -1: nothing entered
    std::int32_t enteredRemainder = -1;
    bool right = false;  // the file's mark, ○ (it agrees with the answer)
    std::int16_t quotient() const { return static_cast<std::int16_t>(dividend / divisor); }
    std::int16_t remainder() const { return static_cast<std::int16_t>(dividend % divisor); }
    friend bool operator==(const SavedProblem&, const SavedProblem&) = default;
};

// The contents of one saved run: the counts of its first line and its
// problems in order.
struct SavedRun {
    std::int32_t answeredCount = 0;
    std::int32_t rightCount = 0;
    std::vector<SavedProblem> problems;
};

// Why a file was not read, in the teacher's words (Japanese), naming the line
// and what was expected there where there is one.
struct RefusedFile {
    std::string reason;
};

// The bytes of one file as a run, or why they are not one. A run must be
// whole: one damaged line refuses the file (the drill never writes a part of
// a run, and a part would put wrong counts into the class's figures).
std::variant<SavedRun, RefusedFile> parseRunFile(std::string_view bytes);

// The largest file read: a drill's file of 500 problems is about 13 KB.
inline constexpr std::uintmax_t kLargestRunFile = 1024 * 1024;

// rightCount / answeredCount * 100 in single precision, as the drill computes
// it (results/RateText.h writes it); nothing for a run of no problem.
std::optional<float> rightAnswerRate(const SavedRun& run);

// One run as the class table shows it.
struct PupilRun {
    std::filesystem::path path;
    std::string pupil;                // file name without ".csv", "folder/name" one level down
    std::int64_t savedAtSeconds = 0;  // the file's modification time, seconds since the epoch
    std::int32_t savedAtNanoseconds = 0;
    std::uintmax_t size = 0;  // with the time, what tells a changed file
    SavedRun run;
};

// One *.csv file of a class folder, before it is read.
struct FolderEntry {
    std::filesystem::path path;
    std::string shownName;  // "name" or "folder/name", without ".csv"
    std::int64_t savedAtSeconds = 0;
    std::int32_t savedAtNanoseconds = 0;
    std::uintmax_t size = 0;
    // Set when the entry could not be listed as a file (a subfolder that
    // cannot be opened, "folder/" its shown name; a file gone before its size
    // was read): readRunFile refuses it with this reason.
    std::string listingError;
    friend bool operator==(const FolderEntry&, const FolderEntry&) = default;
};

// Every *.csv in the folder and in its subfolders one level down, sorted by
// shown name (bytes). Names beginning with "." are left out, as the shell's
// *.csv leaves them out (a USB stick written by a Mac holds a "._name.csv"
// of its own beside every file). A name that is not UTF-8 is shown with its
// bad bytes replaced by U+FFFD; its path keeps the real bytes. What cannot
// be listed is still named (listingError). A folder linked to twice (or to
// itself) is listed once; nothing is followed deeper than one level, so
// links in a loop end there.
std::vector<FolderEntry> listClassFolder(const std::filesystem::path& folder);

// What changed between two listings of the same folder: the entries that
// are new or whose size or time differ, and the paths no longer there.
struct FolderChanges {
    std::vector<FolderEntry> addedOrChanged;
    std::vector<std::filesystem::path> removed;
};
FolderChanges compareListings(const std::vector<FolderEntry>& before, const std::vector<FolderEntry>& after);

// One file read as a run, or refused with its reason. Never throws: a file
// gone, unreadable, too large (refused from its size, and never more than
// kLargestRunFile + 1 bytes read), not a plain file, empty or damaged is a
// RefusedFile.
std::variant<PupilRun, RefusedFile> readRunFile(const FolderEntry& entry);

// The class's answers to one divisor.
struct DivisorTally {
    int divisor = 0;  // 1 to 9
    std::int64_t answered = 0;
    std::int64_t right = 0;
};
// For each divisor 1 to 9, in that order.
std::vector<DivisorTally> divisorTallies(const std::vector<const PupilRun*>& runs);

// A problem the class answered wrong, with how many pupils missed it.
struct MissedProblem {
    std::int16_t dividend = 0;
    std::int8_t divisor = 0;
    int pupils = 0;  // runs in which it was answered wrong at least once
    std::int16_t quotient() const { return static_cast<std::int16_t>(dividend / divisor); }
    std::int16_t remainder() const { return static_cast<std::int16_t>(dividend % divisor); }
};
// The `count` problems missed by most pupils, most first (ties by divisor,
// then dividend).
std::vector<MissedProblem> mostMissed(const std::vector<const PupilRun*>& runs, std::size_t count);

// The class table's column headers, as the window and the saved file show
// them.
inline const std::vector<std::string> kClassTableHeader{"名前", "保存日時", "問題数", "正解数", "正答率"};

// The class table's cells (UTF-8), the header row first, one row per run in
// the order given: the shown name, the file's time as local
// "YYYY/MM/DD HH:MM", the counts, and the rate with one decimal as the drill
// rounds it (empty for a run of no problem).
std::vector<std::vector<std::string>> classTableRows(const std::vector<const PupilRun*>& runs,
                                                     std::string_view decimalSeparator);

// The class table as a CSV file in the drill's own convention: CP932, every
// field quoted, CR LF after every line. `rows` are UTF-8 fields, the header
// row first. A double quote in a field is doubled. A character CP932 has no
// code for (a pupil's file name may hold one) is written as "?", so that the
// table is always saved: the teacher sees the "?" in the name, and no other
// cell is touched. Bytes that are not UTF-8 are written as "?" the same way.
std::string classTableFileBytes(const std::vector<std::vector<std::string>>& rows);

}  // namespace mokupita
