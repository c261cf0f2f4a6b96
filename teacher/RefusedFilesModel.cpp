// SPDX-License-Identifier: GPL-3.0-or-later
#include "RefusedFilesModel.h"

#include "TeacherWords.h"

namespace mokupita {

RefusedFilesModel::RefusedFilesModel(QObject* parent)
    : CellTableModel({TeacherWords::kFileHeader, TeacherWords::kReasonHeader}, {}, parent)
{
}

void RefusedFilesModel::setRefusals(const QList<Refusal>& refusals)
{
    QList<Row> cells;
    cells.reserve(refusals.size());
    for (const Refusal& refusal : refusals)
        cells << Row{Cell{refusal.file, {}, {}}, Cell{refusal.reason, {}, {}}};
    setCellRows(std::move(cells));
}

}  // namespace mokupita
