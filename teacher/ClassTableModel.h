// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class table: one row per run read, in the order the runs came. A view
// sorts it through a QSortFilterProxyModel by kSortRole, which gives numbers
// and times as numbers.
#include "runfiles/PupilRun.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <vector>

namespace mokupita {

class ClassTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { PupilColumn, SavedColumn, AnsweredColumn, RightColumn, RateColumn, ColumnCount };
    static constexpr int kSortRole = Qt::UserRole;

    explicit ClassTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Adds the run, or puts it in place of the run read from the same file.
    void putRun(PupilRun run);
    // Takes the run read from this file away, if there is one.
    void removeRun(const std::filesystem::path& path);
    // Shows these runs instead of all before (a folder just opened).
    void setRuns(std::vector<PupilRun> runs);

    const std::vector<PupilRun>& runs() const { return m_runs; }
    const PupilRun& run(int row) const { return m_runs.at(static_cast<std::size_t>(row)); }

    // The run's cells as the table shows them, the rate with the desktop's
    // decimal separator.
    static QStringList cellsOf(const PupilRun& run);
    static QStringList headers();

private:
    std::vector<PupilRun> m_runs;
    std::vector<QStringList> m_cells;  // made once a run, not at every paint
};

// The rate as the drill itself writes it, or "なし" with nothing answered.
QString rateShown(const SavedRun& run, const QString& decimalSeparator);

}  // namespace mokupita
