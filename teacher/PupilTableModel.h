// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class table: one row per pupil with a run in the period shown. Its
// row builder (pupilCells) is the one place a column's cells are made.
#include "CellTableModel.h"
#include "LessonFigures.h"

#include <vector>

namespace mokupita {

class PupilTableModel : public CellTableModel {
    Q_OBJECT

public:
    enum Column {
        PupilColumn,
        RunsColumn,
        AnsweredColumn,
        RightColumn,
        RateColumn,
        LastSavedColumn,
        ChangeColumn,
        ColumnCount
    };

    explicit PupilTableModel(QObject* parent = nullptr);

    void setRows(std::vector<PupilRow> rows);
    const PupilRow& row(int row) const { return m_rows.at(static_cast<std::size_t>(row)); }

private:
    std::vector<PupilRow> m_rows;
};

// One pupil's cells, in the order of the columns.
CellTableModel::Row pupilCells(const PupilRow& row);

}  // namespace mokupita
