// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drill's two questions: may a file be replaced, and may the drill quit.
#include <QString>

class QWidget;

namespace mokupita {

// Asks whether the existing file at `path` may be replaced, in the words of
// the save dialog's own overwrite question. True only for Yes.
bool confirmReplace(QWidget* parent, const QString& title, const QString& path);

// Asks whether to quit. False only when the user answers No (the button, its
// access key or Esc); closing the box with its close box is not a No.
bool confirmQuit(QWidget* parent);

}  // namespace mokupita
