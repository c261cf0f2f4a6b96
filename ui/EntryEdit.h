// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A single-line entry that hands every typed character to its window first,
// the way the answer entries need: the window may swallow the character
// (set it to the null character) or let it through.
#include <QLineEdit>

#include <functional>

class EntryEdit : public QLineEdit {
    Q_OBJECT
public:
    using KeyPressHandler = std::function<void(QChar& key)>;

    explicit EntryEdit(QWidget* parent = nullptr);

    void SetKeyPressHandler(KeyPressHandler handler);
    // Whether the whole text is selected whenever the entry gets the focus
    // other than by a mouse click (the program, Tab, Shift+Tab), so that what
    // is typed next replaces it. Without it the text is never selected on
    // entry and typing adds to it.
    void SetSelectOnEntry(bool select);

    // The character code of Enter, as the key-press handlers see it.
    static constexpr char16_t kEnter = 13;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    KeyPressHandler keyPress_;
    bool selectOnEntry_ = true;
};
