// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the programs' windows come up: in the middle of the screen their
// owner is on.
class QWidget;

namespace mokupita {

// Centres `window`, frame included, on the available area of the screen that
// holds `over`, each time it is shown; with `over` null or the window itself,
// on the screen the window is on. A window that is itself centred over
// another counts as standing where that one stands, so every window the
// practice window opens, and every box those open, comes up on the practice
// window's screen, wherever it has been moved to. Once placed, a window is
// not re-placed by Qt over whichever window happens to be its parent.
void centreOnScreenOf(QWidget& window, QWidget* over);

}  // namespace mokupita
