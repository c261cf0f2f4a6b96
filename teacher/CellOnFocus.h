// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table a teacher tabs into is read from its current cell.
class QAbstractItemView;

namespace mokupita {

// Has a screen reader read the current cell of `view`, with its column's
// header, when the keyboard brings the focus into it. Qt tells the reader
// of the cell as the view takes the focus and of the view itself after it,
// so a reader that follows the last report (Orca) said only the table's
// name and size until an arrow was pressed.
void readCurrentCellOnFocus(QAbstractItemView* view);

}  // namespace mokupita
