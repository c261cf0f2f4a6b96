// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of the two verdict dialogs. They have no cancel button, so Esc,
// which QDialog takes for Cancel, does nothing in them.
#include <QDialog>

class QKeyEvent;

namespace mokupita {

class VerdictDialog : public QDialog {
    Q_OBJECT
public:
    explicit VerdictDialog(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace mokupita
