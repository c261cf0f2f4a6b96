// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace mokupita {

// Start-up: the Qt application, the look (Look.h), the program's windows and
// the event loop.

// The whole program: shows the practice window and runs until it closes.
// Returns the exit status. Of the command line only the program's name
// (argv[0]) is used; every option and argument is ignored.
int runProgram(int argc, char** argv);

}  // namespace mokupita
