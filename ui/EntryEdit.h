// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A single-line entry for an answer: typed directly, with the input method
// off, its text selected as the focus comes to it. What Enter does in it is
// its window's to decide (the practice window filters the key).
#include <QLineEdit>

namespace mokupita {

class EntryEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryEdit(QWidget* parent = nullptr);

    // Whether the whole text is selected whenever the entry gets the focus
    // other than by a mouse click (the program, Tab, Shift+Tab), so that what
    // is typed next replaces it. Without it the text is never selected on
    // entry and typing adds to it.
    void setSelectOnEntry(bool select);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_selectOnEntry = true;
};

}  // namespace mokupita
