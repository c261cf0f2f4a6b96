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
struct SavedProblem {
    std::int16_t number = 0;  // its place in the run, 1 to 500
    std::int8_t divisor = 0;  // 1 to 9
    std::int16_t dividend = 0;
    std::int16_t enteredQuotient = -1;  // -1: nothing entered
    std::int16_t enteredRemainder = -1;
    bool right = false;  // the file's mark, ○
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

// The bytes of one file as a run, or why they are not one.
std::variant<SavedRun, RefusedFile> parseRunFile(std::string_view bytes);

// One run as the class table shows it.
struct PupilRun {
    std::filesystem::path path;
    std::string pupil;                // file name without ".csv", "folder/name" one level down
    std::int64_t savedAtSeconds = 0;  // the file's modification time, seconds since the epoch
    std::uintmax_t size = 0;          // with the time, what tells a changed file
    SavedRun run;
};

// One *.csv file of a class folder, before it is read.
struct FolderEntry {
    std::filesystem::path path;
    std::string shownName;  // "name" or "folder/name", without ".csv"
    std::int64_t savedAtSeconds = 0;
    std::uintmax_t size = 0;
};

// Every *.csv in the folder and in its subfolders one level down, in a
// stable order. What cannot be listed (a subfolder without permission, a
// name that is not UTF-8 shown with its bytes replaced) is still named.
std::vector<FolderEntry> listClassFolder(const std::filesystem::path& folder);

// One file read as a run, or refused with its reason. Never throws: a file
// gone, unreadable, too large or damaged is a RefusedFile.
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

// The class table as a CSV file in the drill's own convention: CP932, every
// field quoted, CR LF after every line. `rows` are UTF-8 fields, the header
// row first.
std::string classTableFileBytes(const std::vector<std::vector<std::string>>& rows);

}  // namespace mokupita
