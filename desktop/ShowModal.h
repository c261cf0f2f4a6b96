// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows a window modally and gives the keyboard back to the window that was
// active before, once it closes, as the pupil's desktop does for the owner of
// a modal window. Without this, a desktop that activates nothing by itself
// would leave the keys going nowhere after every verdict.
class QDialog;

namespace mokupita {

int showModal(QDialog& dialog);

}  // namespace mokupita
