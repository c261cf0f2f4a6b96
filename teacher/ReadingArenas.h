// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The memory of the threads that read a folder's files, kept in the
// program's one heap.

namespace mokupita {

// Every thread allocates from the main heap: glibc gives each thread that
// allocates at once with another an arena of its own, and keeps what is freed
// there for that arena, so that each look's reading threads left 150 to 190
// KB behind them for every new file of a large class (the file's bytes, its
// lines and its refusals, freed on the window's thread after the look).
// The readers spend their time parsing, not allocating, so one heap costs
// them nothing to speak of. Called once, at the program's start, before any
// thread is made.
void capReadingArenas();

}  // namespace mokupita
