// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenFit.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace mokupita {

namespace {

// The frame a desktop draws round a window, until the window is shown and
// its own is known: a title bar and thin borders, generous for a netbook's
// desktop.
constexpr QMargins kFrameAllowance{6, 36, 6, 6};

}  // namespace

void resizeWithinScreen(QWidget& window, QSize wanted)
{
    const QWidget* placed = window.parentWidget() ? window.parentWidget()->window() : &window;
    const QScreen* screen = placed->screen();
    if (!screen) {
        window.resize(wanted);
        return;
    }
    QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        frame = kFrameAllowance;
    const QSize room = screen->availableGeometry().size().shrunkBy(frame);
    window.resize(wanted.boundedTo(room));
}

}  // namespace mokupita
