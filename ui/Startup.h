// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up: the application, the window set and the event loop.

// The faces and the default font every window is built with. Call once the
// application object exists and before any window is created.
void PrepareLook();

// Creates the windows in their order, all hidden: Form1 (which resets the
// drill), Form4, Form3. They live until DestroyWindows.
void CreateWindows();
void DestroyWindows();

// The whole program: shows Form1 and runs until it closes. Returns the exit
// status.
int RunProgram(int argc, char** argv);
