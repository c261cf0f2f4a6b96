// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerdictDialog.h"

#include "DialogLook.h"

#include <QKeyEvent>

namespace mokupita {

VerdictDialog::VerdictDialog(QWidget* parent) : QDialog(parent, kDialogFrame) {}

void VerdictDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace mokupita
