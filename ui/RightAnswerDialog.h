// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The right-answer dialog: a red ring and an OK button.
#include "VerdictDialog.h"

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace mokupita {

class RightAnswerDialog : public VerdictDialog {
    Q_OBJECT
public:
    explicit RightAnswerDialog(QWidget* parent = nullptr);

private:
    QFrame* m_panel = nullptr;
    QLabel* m_picture = nullptr;
    QPushButton* m_okButton = nullptr;
};

}  // namespace mokupita
