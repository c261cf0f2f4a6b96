// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenCentring.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace mokupita {

namespace {

// Watches a window's showing and centres it then.
class ScreenCentring : public QObject {
public:
    ScreenCentring(QWidget& window, QWidget* over) : QObject(&window), m_window(window), m_over(over)
    {
        setObjectName(kName);
        window.installEventFilter(this);
    }

    // The one that keeps `window` centred, if any.
    static ScreenCentring* of(const QWidget& window)
    {
        return dynamic_cast<ScreenCentring*>(window.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
    }

    void setOver(QWidget* over) { m_over = over; }

    // The screen the windows centred over `widget` go to.
    static QScreen* screenFor(QWidget* widget)
    {
        // A short chain: a box over the results window over the practice window.
        for (int step = 0; widget && step < 8; ++step) {
            const ScreenCentring* centring = of(*widget->window());
            if (!centring || !centring->m_over || centring->m_over == widget->window())
                break;
            widget = centring->m_over;
        }
        return widget ? widget->window()->screen() : nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_window)
            return false;
        // Placed as it is shown (its own showing, not a return from the task
        // bar), and again while it takes its size on the way (a message box
        // sizes itself to its text only then).
        const bool showing = event->type() == QEvent::Show && !event->spontaneous();
        const bool sizing = event->type() == QEvent::Resize && m_window.isVisible() && m_window.windowHandle()
                            && !m_window.windowHandle()->isVisible();
        if (showing || sizing)
            centre();
        return false;
    }

private:
    void centre()
    {
        QScreen* screen = screenFor(m_over ? m_over.data() : &m_window);
        if (!screen)
            screen = m_window.screen();
        if (!screen)
            return;
        const QMargins frame = m_window.windowHandle() ? m_window.windowHandle()->frameMargins() : QMargins();
        QRect outer(QPoint(0, 0), m_window.size().grownBy(frame));
        outer.moveCenter(screen->availableGeometry().center());
        const QPoint client = outer.topLeft() + QPoint(frame.left(), frame.top());
        // The client area itself is placed: what move() takes for the frame's
        // corner depends on how much of the frame Qt has learnt so far.
        m_window.setGeometry(QRect(client, m_window.size()));
    }

    static constexpr QLatin1StringView kName{"screenCentring"};

    QWidget& m_window;
    QPointer<QWidget> m_over;
};

}  // namespace

void centreOnScreenOf(QWidget& window, QWidget* over)
{
    if (ScreenCentring* centring = ScreenCentring::of(window))
        centring->setOver(over);
    else
        new ScreenCentring(window, over);
    // Marks the window as placed, so that Qt leaves it where it is put.
    window.move(window.pos());
}

}  // namespace mokupita
