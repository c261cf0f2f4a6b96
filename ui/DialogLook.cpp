// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogLook.h"

#include "desktop/Fonts.h"

#include <QDialog>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>

namespace mokupita {

QFrame* layOutDialog(QDialog& dialog, const QString& caption, QSize client)
{
    dialog.setWindowTitle(caption);
    dialog.setFixedSize(client);
    dialog.setFont(pixelFont(kPGothic, 12));
    QPalette face = dialog.palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    dialog.setPalette(face);
    dialog.setAutoFillBackground(true);

    auto* panel = new QFrame(&dialog);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, 0, client.width(), client.height());
    return panel;
}

namespace {

// The OK glyph, a green tick, drawn here rather than looked up in the icon
// theme: the theme search costs more at start-up than the whole window.
QIcon okGlyph()
{
    static const QIcon kGlyph = [] {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0x1E, 0x8C, 0x1E), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF{QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)});
        return QIcon(pixmap);
    }();
    return kGlyph;
}

}  // namespace

QPushButton* makeOkButton(QWidget* parent, int left, int top)
{
    auto* button = new QPushButton(okGlyph(), QStringLiteral("OK"), parent);
    button->setObjectName(QStringLiteral("BitBtn1"));
    button->setGeometry(left, top, 75, 25);
    button->setDefault(true);
    return button;
}

}  // namespace mokupita
