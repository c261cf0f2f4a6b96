// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShowModal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace mokupita {

int showModal(QDialog& dialog)
{
    QPointer<QWidget> owner = QApplication::activeWindow();
    // Right after another modal window has closed, the owner's activation
    // may not have arrived yet, or the dialog came up before it closed and
    // is active already: the window the dialog belongs to is meant.
    if (!owner || owner == &dialog || !owner->isVisible())
        owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    const int result = dialog.exec();
    if (owner && owner != &dialog && owner->isVisible())
        owner->activateWindow();
    return result;
}

}  // namespace mokupita
