// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Types text into a widget as a pupil would: ASCII and line breaks (Return)
// through the keyboard, Japanese as an input method hands it over once a word
// is converted.
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QString>
#include <QTest>
#include <QWidget>

namespace mokupita {

inline void typeText(QWidget* widget, const QString& text)
{
    QString converted;  // a run of characters the keyboard cannot type
    auto commit = [&] {
        if (converted.isEmpty())
            return;
        QInputMethodEvent event;
        event.setCommitString(converted);
        QCoreApplication::sendEvent(widget, &event);
        converted.clear();
    };
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\n')) {
            commit();
            QTest::keyClick(widget, Qt::Key_Return);
        } else if (ch.unicode() >= 0x20 && ch.unicode() < 0x7f) {
            commit();
            QTest::keyClick(widget, ch.toLatin1());
        } else {
            converted += ch;
        }
    }
    commit();
}

}  // namespace mokupita
