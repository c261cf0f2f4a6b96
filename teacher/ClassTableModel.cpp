// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassTableModel.h"

#include "TeacherWords.h"
#include "results/RateText.h"
#include "runfiles/ClassTableFile.h"

#include <QLocale>

#include <algorithm>
#include <optional>

namespace mokupita {

namespace {

QString desktopDecimalSeparator()
{
    return QLocale().decimalPoint();
}

}  // namespace

QString rateShown(const SavedRun& run, const QString& decimalSeparator)
{
    const std::optional<float> rate = rightAnswerRate(run);
    if (!rate)
        return TeacherWords::kNoRateText;
    return QString::fromStdString(rateText(*rate, decimalSeparator.toStdString()));
}

ClassTableModel::ClassTableModel(QObject* parent) : QAbstractTableModel(parent) {}

int ClassTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_runs.size());
}

int ClassTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QStringList ClassTableModel::cellsOf(const PupilRun& run)
{
    const std::vector<std::vector<std::string>> rows =
        classTableRows({&run}, desktopDecimalSeparator().toStdString());
    QStringList cells;
    for (const std::string& cell : rows.at(1))
        cells << QString::fromStdString(cell);
    return cells;
}

QStringList ClassTableModel::headers()
{
    QStringList headers;
    for (const std::string& header : kClassTableHeader)
        headers << QString::fromStdString(header);
    return headers;
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const PupilRun& run = m_runs[row];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_cells[row].value(index.column());
    case kSortRole:
        switch (index.column()) {
        case PupilColumn:
            // The cell's own text, made once: no conversion at each compare.
            return m_cells[row].value(PupilColumn);
        case SavedColumn:
            return QVariant::fromValue<qint64>(run.savedAtSeconds);
        case AnsweredColumn:
            return run.run.answeredCount;
        case RightColumn:
            return run.run.rightCount;
        case RateColumn:
            // No rate sorts below every rate.
            return static_cast<double>(rightAnswerRate(run.run).value_or(-1.0F));
        default:
            return {};
        }
    case Qt::TextAlignmentRole:
        return index.column() >= AnsweredColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return headers().at(section);
    return {};
}

void ClassTableModel::putRun(PupilRun run)
{
    const auto same =
        std::find_if(m_runs.begin(), m_runs.end(), [&run](const PupilRun& shown) { return shown.path == run.path; });
    if (same != m_runs.end()) {
        const int row = static_cast<int>(same - m_runs.begin());
        m_cells[static_cast<std::size_t>(row)] = cellsOf(run);
        *same = std::move(run);
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
        return;
    }
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_cells.push_back(cellsOf(run));
    m_runs.push_back(std::move(run));
    endInsertRows();
}

void ClassTableModel::removeRun(const std::filesystem::path& path)
{
    const auto same =
        std::find_if(m_runs.begin(), m_runs.end(), [&path](const PupilRun& shown) { return shown.path == path; });
    if (same == m_runs.end())
        return;
    const int row = static_cast<int>(same - m_runs.begin());
    beginRemoveRows({}, row, row);
    m_cells.erase(m_cells.begin() + row);
    m_runs.erase(same);
    endRemoveRows();
}

void ClassTableModel::setRuns(std::vector<PupilRun> runs)
{
    beginResetModel();
    m_runs = std::move(runs);
    m_cells.clear();
    m_cells.reserve(m_runs.size());
    for (const PupilRun& run : m_runs)
        m_cells.push_back(cellsOf(run));
    endResetModel();
}

}  // namespace mokupita
