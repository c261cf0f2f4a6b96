// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of the two verdict dialogs. They have no cancel button, so Esc,
// which QDialog takes for Cancel, does nothing in them.
#include <QDialog>
#include <QRect>

#include <span>

class QKeyEvent;
class QLabel;

namespace mokupita {

class VerdictDialog : public QDialog {
    Q_OBJECT
public:
    explicit VerdictDialog(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A verdict's picture, decoded from its JPEG bytes and stretched to the
// control's size. Here, not with the other dialogs' parts: the teacher's
// program shares those, and has no use for the JPEG decoder.
QLabel* makeMarkPicture(QWidget* parent, std::span<const unsigned char> jpeg, const QRect& geometry);

}  // namespace mokupita
