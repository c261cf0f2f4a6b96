// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryEdit.h"

#include "Accessibility.h"

#include <QFocusEvent>

namespace mokupita {

EntryEdit::EntryEdit(QWidget* parent) : QLineEdit(parent)
{
    // Read by a screen reader with its whole text.
    installAccessibleKinds();
    // Pupils often have the input method on; the answers are digits, typed
    // directly.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhLatinOnly | Qt::ImhNoPredictiveText);
}

void EntryEdit::setSelectOnEntry(bool select)
{
    m_selectOnEntry = select;
}

void EntryEdit::focusInEvent(QFocusEvent* event)
{
    // A click puts the cursor where it lands; coming back from a menu or from
    // another window is no new entry and leaves the text as it was.
    const Qt::FocusReason reason = event->reason();
    const bool entered =
        reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
    // QLineEdit itself selects only for Tab, Shift+Tab and shortcuts; a plain
    // reason lets it leave the text and the cursor alone.
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(entered ? &plain : event);
    if (entered && m_selectOnEntry)
        selectAll();
}

}  // namespace mokupita
