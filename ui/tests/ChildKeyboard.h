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

namespace mokupita {

class ChildKeyboard {
public:
    // Presses and releases one key, after every key not yet taken.
    void press(QWindow* window, Qt::Key key, const QString& text = {})
    {
        queue({window, QEvent::KeyPress, key, text});
        queue({window, QEvent::KeyRelease, key, text});
    }
    void pressEnter(QWindow* window) { press(window, Qt::Key_Return, QStringLiteral("\r")); }
    // Types digits, one key each.
    void type(QWindow* window, const QString& digits)
    {
        for (const QChar digit : digits)
            press(window, static_cast<Qt::Key>(Qt::Key_0 + digit.digitValue()), QString(digit));
    }

    // True once the program has taken every key pressed.
    bool idle() const { return m_strokes.empty(); }

private:
    struct Stroke {
        QPointer<QWindow> window;
        QEvent::Type type;
        Qt::Key key;
        QString text;
    };

    void queue(Stroke stroke)
    {
        m_strokes.push_back(std::move(stroke));
        takeSoon();
    }

    void takeSoon()
    {
        if (m_takePosted)
            return;
        m_takePosted = true;
        QTimer::singleShot(0, &m_context, [this] {
            m_takePosted = false;
            takeAll();
        });
    }

    // Whenever the program turns its event loop, it takes every key pressed
    // so far, in order.
    void takeAll()
    {
        while (!m_strokes.empty()) {
            const Stroke stroke = m_strokes.front();
            m_strokes.pop_front();
            // Handling this key may turn an event loop of its own (a dialog's,
            // say): that loop takes the keys that follow.
            if (!m_strokes.empty())
                takeSoon();
            if (stroke.window)
                qt_handleKeyEvent(stroke.window, stroke.type, stroke.key, Qt::NoModifier, stroke.text);
        }
    }

    std::deque<Stroke> m_strokes;
    bool m_takePosted = false;
    QObject m_context;
};

}  // namespace mokupita
