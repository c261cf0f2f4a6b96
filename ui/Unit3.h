// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The right-answer dialog: a red ring and an OK button.
#include "VerdictDialog.h"

class QLabel;
class QPushButton;
class QWidget;

class TForm3 : public VerdictDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    QWidget* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    void BitBtn1Click();


};

extern TForm3* Form3;
