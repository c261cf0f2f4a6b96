// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirstPaint.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <utility>

namespace mokupita {

void waitForDisplay()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

namespace {

// Watches the window for its first paint event; a child of the window, so
// that it goes with it, and a queued step with it.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> step)
        : QObject(&window), m_window(window), m_step(std::move(step))
    {
        m_window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint) {
            m_window.removeEventFilter(this);
            // The top-level window is painted first in its pass; the rest of
            // the pass and the flush come before a queued call.
            QMetaObject::invokeMethod(
                this, [this] { runStep(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // Out of line, so that a profile can be cut where the first picture is
    // done (the start-up benchmark counts instructions up to this call).
    [[gnu::noinline]] void runStep()
    {
        const std::function<void()> step = std::move(m_step);
        deleteLater();
        // The server draws the picture while the program goes on; work begun
        // at once would compete with it for the processor, and on a machine
        // with few cores the picture would come later.
        waitForDisplay();
        step();
    }

    QWidget& m_window;
    std::function<void()> m_step;
};

}  // namespace

void runAfterFirstPaint(QWidget& window, std::function<void()> step)
{
    new FirstPaintWatch(window, std::move(step));
}

}  // namespace mokupita
