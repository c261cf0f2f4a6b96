// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work that start-up leaves until the practice window is on screen, and how
// to know that a picture is.
#include <functional>

class QWidget;

namespace mokupita {

// Runs `step` once, right after `window` has painted its first picture:
// queued behind the paint pass that draws it, so that the picture and its
// flush to the screen never wait for it, and on X once the server has drawn
// it. Nothing runs if the window goes first.
void runAfterFirstPaint(QWidget& window, std::function<void()> step);

// Returns once the X server has handled every request sent so far: a
// flushed picture is then on the screen. Off X (Wayland, off screen) there
// is nothing to wait for.
void waitForDisplay();

}  // namespace mokupita
