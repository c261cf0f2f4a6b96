// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wrong-answer dialog: a blue cross, the correct answer and an OK button.
#include "VerdictDialog.h"

class QFrame;
class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace mokupita {

class WrongAnswerDialog : public VerdictDialog {
    Q_OBJECT
public:
    explicit WrongAnswerDialog(QWidget* parent = nullptr);

    // The line with the correct answer; it stays until the next one is set.
    void setAnswerLine(const QString& line);

private:
    QFrame* m_panel = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_answerLabel = nullptr;
    QPushButton* m_okButton = nullptr;
};

}  // namespace mokupita
