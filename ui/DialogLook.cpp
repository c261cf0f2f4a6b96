// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogLook.h"

#include "Fonts.h"
#include "JpegImage.h"

#include <QDialog>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QWindow>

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
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, 0, client.width(), client.height());
    return panel;
}

namespace {

// The OK glyph, a green tick, drawn here rather than looked up in the icon
// theme: the theme search costs more at start-up than the whole window.
QIcon OkGlyph()
{
    static const QIcon glyph = [] {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0x1E, 0x8C, 0x1E), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF{QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)});
        return QIcon(pixmap);
    }();
    return glyph;
}

}  // namespace

QPushButton* MakeOkButton(QWidget* parent, int left, int top)
{
    auto* button = new QPushButton(OkGlyph(), QStringLiteral("OK"), parent);
    button->setObjectName(QStringLiteral("BitBtn1"));
    button->setGeometry(left, top, 75, 25);
    button->setDefault(true);
    return button;
}

QLabel* MakeMarkPicture(QWidget* parent, std::span<const unsigned char> jpeg, const QRect& geometry)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(geometry);
    picture->setScaledContents(true);  // fills the control, proportions not kept
    picture->setPixmap(QPixmap::fromImage(DecodeJpegImage(jpeg)));
    return picture;
}

namespace {

// Watches a window's showing and centres it then.
class ScreenCentring : public QObject {
public:
    ScreenCentring(QWidget& window, QWidget* over) : QObject(&window), window_(window), over_(over)
    {
        setObjectName(kName);
        window.installEventFilter(this);
    }

    // The one that keeps `window` centred, if any.
    static ScreenCentring* Of(const QWidget& window)
    {
        return dynamic_cast<ScreenCentring*>(window.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
    }

    void SetOver(QWidget* over) { over_ = over; }

    // The screen the windows centred over `widget` go to.
    static QScreen* ScreenFor(QWidget* widget)
    {
        // A short chain: a box over the results window over the practice window.
        for (int step = 0; widget && step < 8; ++step) {
            const ScreenCentring* centring = Of(*widget->window());
            if (!centring || !centring->over_ || centring->over_ == widget->window())
                break;
            widget = centring->over_;
        }
        return widget ? widget->window()->screen() : nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_)
            return false;
        // Placed as it is shown (its own showing, not a return from the task
        // bar), and again while it takes its size on the way (a message box
        // sizes itself to its text only then).
        const bool showing = event->type() == QEvent::Show && !event->spontaneous();
        const bool sizing = event->type() == QEvent::Resize && window_.isVisible() && window_.windowHandle()
                            && !window_.windowHandle()->isVisible();
        if (showing || sizing)
            Centre();
        return false;
    }

private:
    void Centre()
    {
        QScreen* screen = ScreenFor(over_ ? over_.data() : &window_);
        if (!screen)
            screen = window_.screen();
        if (!screen)
            return;
        const QMargins frame = window_.windowHandle() ? window_.windowHandle()->frameMargins() : QMargins();
        QRect outer(QPoint(0, 0), window_.size().grownBy(frame));
        outer.moveCenter(screen->availableGeometry().center());
        const QPoint client = outer.topLeft() + QPoint(frame.left(), frame.top());
        // The client area itself is placed: what move() takes for the frame's
        // corner depends on how much of the frame Qt has learnt so far.
        window_.setGeometry(QRect(client, window_.size()));
    }

    static constexpr QLatin1StringView kName{"screenCentring"};

    QWidget& window_;
    QPointer<QWidget> over_;
};

}  // namespace

void CentreOnScreenOf(QWidget& window, QWidget* over)
{
    if (ScreenCentring* centring = ScreenCentring::Of(window))
        centring->SetOver(over);
    else
        new ScreenCentring(window, over);
    // Marks the window as placed, so that Qt leaves it where it is put.
    window.move(window.pos());
}
