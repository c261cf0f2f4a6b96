// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save dialog of the results file. Unlike Qt's plain file dialog it takes
// a name only in a folder that exists, and says so in the dialog otherwise.
#include <QFileDialog>

class SaveDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit SaveDialog(QWidget* parent = nullptr);

    void accept() override;
};
