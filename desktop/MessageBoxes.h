// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message boxes both programs show, with the program's own title.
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

}  // namespace mokupita
