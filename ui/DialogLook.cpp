#include "DialogLook.h"

#include "Fonts.h"

#include <QDialog>
#include <QFrame>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

QFrame* LayOutDialog(QDialog& dialog, const QString& caption, QSize client)
{
    dialog.setWindowTitle(caption);
    dialog.setFixedSize(client);
    dialog.setFont(PixelFont(kPGothic, 12));
    QPalette face = dialog.palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    dialog.setPalette(face);
    dialog.setAutoFillBackground(true);

    auto* panel = new QFrame(&dialog);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, 0, client.width(), client.height());
    return panel;
}

QPushButton* MakeOkButton(QWidget* parent, int left, int top)
{
    auto* button = new QPushButton(parent->style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), parent);
    button->setGeometry(left, top, 75, 25);
    button->setDefault(true);
    return button;
}

void CentreOnDesktop(QWidget& window)
{
    window.move(window.screen()->virtualGeometry().center() - window.rect().center());
}
