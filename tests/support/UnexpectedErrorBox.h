// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Watches, while it lives, for an error box that a test does not expect: the
// box is closed and its text kept, so that the test fails instead of waiting
// on it. Unlike ModalAnswer (ModalWatcher.h) it stops with its scope and
// touches no other window, so a later test's dialogs are left to that test.
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>

class UnexpectedErrorBox {
public:
    UnexpectedErrorBox()
    {
        m_watch.setInterval(10);
        QObject::connect(&m_watch, &QTimer::timeout, &m_watch, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->isVisible()) {
                m_text = box->text();
                box->close();
            }
        });
        m_watch.start();
    }
    // The text of the box that came up; empty when none did.
    QString text() const { return m_text; }

private:
    QString m_text;
    QTimer m_watch;
};
