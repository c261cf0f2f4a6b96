// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A single-line entry for an answer: typed directly, with the input method
// off, and Enter told to its window as a signal rather than handled by the
// line edit.
#include <QLineEdit>

class EntryEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryEdit(QWidget* parent = nullptr);

    // Whether the whole text is selected whenever the entry gets the focus
    // other than by a mouse click (the program, Tab, Shift+Tab), so that what
    // is typed next replaces it. Without it the text is never selected on
    // entry and typing adds to it.
    void setSelectOnEntry(bool select);

    // Called while enterPressed is handled: this Enter goes on to the line
    // edit as an ordinary key instead of being swallowed.
    void passEnterOn();

signals:
    // Enter or the keypad's Enter was pressed in the entry. The key goes no
    // further unless a receiver calls passEnterOn().
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_selectOnEntry = true;
    bool m_passEnterOn = false;
};
