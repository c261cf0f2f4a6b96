// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runs of the period shown, one row per run (a pupil's window shows a
// pupil's runs the same way). The runs belong to the class records; the
// model only shows them.
#include "CellTableModel.h"
#include "runfiles/PupilRun.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace mokupita {

class ClassTableModel : public CellTableModel {
    Q_OBJECT

public:
    enum Column { PupilColumn, SavedColumn, AnsweredColumn, RightColumn, RateColumn, ColumnCount };

    explicit ClassTableModel(QObject* parent = nullptr);

    // Shows these runs instead of all before.
    void setRuns(std::vector<const PupilRun*> runs);
    // The same, each run with its row as runCells made it: for runs shown
    // again and again (a lesson chosen, the whole folder again), whose rows
    // are made once.
    void setRuns(std::vector<const PupilRun*> runs, QList<Row> rows);
    // The same, each row with a number of its own that names it as it
    // stands (a row changed is a new number): for runs most of which were
    // shown before, in the same order (a look that brought a few). Only the
    // rows whose numbers came or went are taken out and put in, so that a
    // view's sorting proxy places those alone, not the whole table again.
    void updateRuns(std::vector<const PupilRun*> runs, QList<Row> rows, std::vector<std::uint64_t> numbers);
    const PupilRun& run(int row) const { return *m_runs.at(static_cast<std::size_t>(row)); }

private:
    std::vector<const PupilRun*> m_runs;
    std::vector<std::uint64_t> m_numbers;  // each row's, when given
};

// One run's cells, in the order of the columns: the text shown (with the
// desktop's decimal separator), the text saved, and the value sorted by.
CellTableModel::Row runCells(const PupilRun& run);

// The rate as the drill itself writes it, or "なし" with nothing answered.
QString rateShown(const SavedRun& run, const QString& decimalSeparator);

}  // namespace mokupita
