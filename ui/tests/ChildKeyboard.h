// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A keyboard hammered by a child: keys pile up faster than the program takes
// them, and the next turn of any of the program's event loops, also the loop
// of a dialog it has just opened, takes every key that is waiting. Each key
// goes through the window system to the window that had the focus when it
// was pressed, so a key meant for a window that a modal dialog now blocks is
// dropped, as on a desktop.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <deque>
#include <utility>

class ChildKeyboard {
public:
    // Presses and releases one key, after every key not yet taken.
    void Press(QWindow* window, Qt::Key key, const QString& text = {})
    {
        Queue({window, QEvent::KeyPress, key, text});
        Queue({window, QEvent::KeyRelease, key, text});
    }
    void PressEnter(QWindow* window) { Press(window, Qt::Key_Return, QStringLiteral("\r")); }
    // Types digits, one key each.
    void Type(QWindow* window, const QString& digits)
    {
        for (const QChar digit : digits)
            Press(window, static_cast<Qt::Key>(Qt::Key_0 + digit.digitValue()), QString(digit));
    }

    // True once the program has taken every key pressed.
    bool Idle() const { return strokes_.empty(); }

private:
    struct Stroke {
        QPointer<QWindow> window;
        QEvent::Type type;
        Qt::Key key;
        QString text;
    };

    void Queue(Stroke stroke)
    {
        strokes_.push_back(std::move(stroke));
        TakeSoon();
    }

    void TakeSoon()
    {
        if (takePosted_)
            return;
        takePosted_ = true;
        QTimer::singleShot(0, &context_, [this] {
            takePosted_ = false;
            TakeAll();
        });
    }

    // Whenever the program turns its event loop, it takes every key pressed
    // so far, in order.
    void TakeAll()
    {
        while (!strokes_.empty()) {
            const Stroke stroke = strokes_.front();
            strokes_.pop_front();
            // Handling this key may turn an event loop of its own (a dialog's,
            // say): that loop takes the keys that follow.
            if (!strokes_.empty())
                TakeSoon();
            if (stroke.window)
                qt_handleKeyEvent(stroke.window, stroke.type, stroke.key, Qt::NoModifier, stroke.text);
        }
    }

    std::deque<Stroke> strokes_;
    bool takePosted_ = false;
    QObject context_;
};
