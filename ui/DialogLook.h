// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program's dialogs share: a title bar with the close box only, a
// client area of fixed size on the button face, 12-px "ＭＳ Ｐゴシック", a
// raised panel filling the client area, and a place in the middle of the
// screen the practice window is on.
#include <QSize>
#include <QString>
#include <Qt>

class QDialog;
class QFrame;
class QPushButton;
class QWidget;

namespace mokupita {

// No minimise, maximise or help button.
inline constexpr Qt::WindowFlags kDialogFrame =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Gives `dialog` its caption, fixed client size, face and font, and returns
// the panel that fills it.
QFrame* layOutDialog(QDialog& dialog, const QString& caption, QSize client);

// The OK button with its glyph, the dialog's default button.
QPushButton* makeOkButton(QWidget* parent, int left, int top);

// Centres `window`, frame included, on the available area of the screen that
// holds `over`, each time it is shown; with `over` null or the window itself,
// on the screen the window is on. A window that is itself centred over
// another counts as standing where that one stands, so every window the
// practice window opens, and every box those open, comes up on the practice
// window's screen, wherever it has been moved to. Once placed, a window is
// not re-placed by Qt over whichever window happens to be its parent.
void centreOnScreenOf(QWidget& window, QWidget* over);

}  // namespace mokupita
