// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts the teacher's windows are built of, made alike in each.
#include <QString>

class QAbstractItemModel;
class QLabel;
class QTableView;
class QWidget;

namespace mokupita {

// A table of a window: read-only rows, Tab leaves it for the next control,
// the arrows move within it, and a screen reader hears its current cell as
// Tab comes in.
QTableView* tableView(QAbstractItemModel* model, const char* name, const QString& readAs, QWidget* parent);

// A control's caption, whose access key takes the keyboard to `buddy`.
QLabel* caption(const QString& text, const char* name, QWidget* buddy, QWidget* parent);

}  // namespace mokupita
