#include "ShowModal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

int ShowModal(QDialog& dialog)
{
    const QPointer<QWidget> owner = QApplication::activeWindow();
    const int result = dialog.exec();
    if (owner && owner != &dialog && owner->isVisible())
        owner->activateWindow();
    return result;
}
