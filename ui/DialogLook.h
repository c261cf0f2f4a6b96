// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the drill's dialogs share: a title bar with the close box only, a
// client area of fixed size on the button face, 12-px "ＭＳ Ｐゴシック" and a
// raised panel filling the client area. Each is placed in the middle of the
// practice window's screen (desktop/ScreenCentring.h).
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

}  // namespace mokupita
