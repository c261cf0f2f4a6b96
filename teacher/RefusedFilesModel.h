// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files not read, each with why.
#include "CellTableModel.h"

namespace mokupita {

class RefusedFilesModel : public CellTableModel {
    Q_OBJECT

public:
    enum Column { FileColumn, ReasonColumn, ColumnCount };
    struct Refusal {
        QString file;  // relative to the folder opened, where it is in it
        QString reason;
    };

    explicit RefusedFilesModel(QObject* parent = nullptr);

    void setRefusals(const QList<Refusal>& refusals);
};

}  // namespace mokupita
