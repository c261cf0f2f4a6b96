// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <utility>

EntryEdit::EntryEdit(QWidget* parent) : QLineEdit(parent)
{
    // Pupils often have the input method on; the answers are digits, typed
    // directly.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhLatinOnly | Qt::ImhNoPredictiveText);
}

void EntryEdit::SetKeyPressHandler(KeyPressHandler handler)
{
    keyPress_ = std::move(handler);
}

void EntryEdit::SetSelectOnEntry(bool select)
{
    selectOnEntry_ = select;
}

void EntryEdit::keyPressEvent(QKeyEvent* event)
{
    if (keyPress_) {
        QChar key;
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            key = QChar(kEnter);
        else if (!event->text().isEmpty())
            key = event->text().front();
        if (!key.isNull()) {
            keyPress_(key);
            if (key.isNull()) {
                event->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

void EntryEdit::focusInEvent(QFocusEvent* event)
{
    const bool selects = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason
                         || event->reason() == Qt::ShortcutFocusReason;
    if (selects && !selectOnEntry_) {
        // QLineEdit selects its text for these reasons; any other one leaves
        // the text and the cursor alone.
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
        return;
    }
    QLineEdit::focusInEvent(event);
}
