// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerdictDialog.h"

#include "DialogLook.h"
#include "JpegImage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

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

QLabel* makeMarkPicture(QWidget* parent, std::span<const unsigned char> jpeg, const QRect& geometry)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(geometry);
    picture->setScaledContents(true);  // fills the control, proportions not kept
    picture->setPixmap(QPixmap::fromImage(decodeJpegImage(jpeg)));
    return picture;
}

}  // namespace mokupita
