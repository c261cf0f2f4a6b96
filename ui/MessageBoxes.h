// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's message boxes. Every box but the quit question carries the
// application's title.
#include <QString>

class QWidget;

namespace mokupita {

// The program file's name up to its first ".", every letter after the first
// in lower case.
QString titleFromProgramPath(const QString& programPath);
// The title of this program's message boxes.
QString appTitle();

// The error text as the error box shows it: an ASCII "." is added when the
// last character sorts after ".".
QString errorBoxText(const QString& message);

// The error box: stop icon, one OK button.
void showErrorBox(QWidget* parent, const QString& message);
// The plain message box: no icon, one OK button.
void showMessage(QWidget* parent, const QString& text);

// Asks whether the existing file at `path` may be replaced, in the words of
// the save dialog's own overwrite question. True only for Yes.
bool confirmReplace(QWidget* parent, const QString& title, const QString& path);

// Asks whether to quit. False only when the user answers No (the button, its
// access key or Esc); closing the box with its close box is not a No.
bool confirmQuit(QWidget* parent);

}  // namespace mokupita
