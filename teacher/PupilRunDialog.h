// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One pupil's run: every answered problem with what was entered, its mark,
// and for each wrong one the right answer.
#include "runfiles/PupilRun.h"

#include <QDialog>

class QTableWidget;

namespace mokupita {

class PupilRunDialog : public QDialog {
    Q_OBJECT

public:
    explicit PupilRunDialog(const PupilRun& run, QWidget* parent = nullptr);

    QTableWidget* problems() const { return m_problems; }

private:
    QTableWidget* m_problems;
};

}  // namespace mokupita
