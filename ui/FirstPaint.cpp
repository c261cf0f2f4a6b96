// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirstPaint.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <utility>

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
                this,
                [this] {
                    const std::function<void()> step = std::move(m_step);
                    deleteLater();
                    step();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& m_window;
    std::function<void()> m_step;
};

}  // namespace

void runAfterFirstPaint(QWidget& window, std::function<void()> step)
{
    new FirstPaintWatch(window, std::move(step));
}
