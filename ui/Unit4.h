// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wrong-answer dialog: a blue cross, the correct answer and an OK button.
#include "VerdictDialog.h"

class QLabel;
class QPushButton;
class QString;
class QWidget;

class TForm4 : public VerdictDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    // Writes the answer line; it stays until the next one is written.
    void SetAnswerLine(const QString& line);

    QWidget* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr;


};

extern TForm4* Form4;
