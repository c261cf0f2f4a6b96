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
        : QObject(&window), window_(window), step_(std::move(step))
    {
        window_.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Paint) {
            window_.removeEventFilter(this);
            // The top-level window is painted first in its pass; the rest of
            // the pass and the flush come before a queued call.
            QMetaObject::invokeMethod(this, [this] { RunStep(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // Out of line, so that a profile can be cut where the first picture is
    // done (the start-up benchmark counts instructions up to this call).
    [[gnu::noinline]] void RunStep()
    {
        const std::function<void()> step = std::move(step_);
        deleteLater();
        step();
    }

    QWidget& window_;
    std::function<void()> step_;
};

}  // namespace

void RunAfterFirstPaint(QWidget& window, std::function<void()> step)
{
    new FirstPaintWatch(window, std::move(step));
}
