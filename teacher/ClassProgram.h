// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's program from start to end: the window, the folder to read,
// the event loop.

namespace mokupita {

// Every argument after the program's name is a folder or a file to read;
// with none, the folder chooser comes up. Qt is handed the program's name
// alone, so that no argument is taken as one of Qt's options. Returns the
// exit status.
int runClassProgram(int argc, char** argv);

}  // namespace mokupita
