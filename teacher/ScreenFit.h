// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A teacher's window as large as it is best, and never larger than the
// screen it comes up on: a netbook's 1024×600 shows it whole, frame and
// title bar included.
#include <QSize>

class QWidget;

namespace mokupita {

// Sizes `window` to `wanted`, made smaller where the available area of its
// screen (the screen of its parent, for a dialog) is smaller, with room for
// the window's frame.
void resizeWithinScreen(QWidget& window, QSize wanted);

}  // namespace mokupita
