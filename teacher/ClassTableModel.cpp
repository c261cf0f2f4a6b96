// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassTableModel.h"

#include "RateText.h"
#include "TeacherWords.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <optional>

namespace mokupita {

namespace {

// As the drill computes it: single precision, from the two counts.
std::optional<float> rateOf(const SavedRun& run)
{
    if (run.answeredCount < 1)
        return std::nullopt;
    return static_cast<float>(static_cast<double>(run.rightCount) / run.answeredCount * 100.0);
}

QString desktopDecimalSeparator()
{
    return QLocale().decimalPoint();
}

}  // namespace

QString rateShown(const SavedRun& run, const QString& decimalSeparator)
{
    const std::optional<float> rate = rateOf(run);
    if (!rate)
        return kNoRateText.toString();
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

QString ClassTableModel::cellText(const PupilRun& run, int column, const QString& decimalSeparator)
{
    switch (column) {
    case PupilColumn:
        return QString::fromStdString(run.pupil);
    case SavedColumn:
        return QDateTime::fromSecsSinceEpoch(run.savedAtSeconds).toString(kSavedTimeFormat.toString());
    case AnsweredColumn:
        return QString::number(run.run.answeredCount);
    case RightColumn:
        return QString::number(run.run.rightCount);
    case RateColumn:
        return rateShown(run.run, decimalSeparator);
    default:
        return {};
    }
}

QStringList ClassTableModel::headers()
{
    return {kPupilHeader.toString(), kSavedHeader.toString(), kAnsweredHeader.toString(), kRightHeader.toString(),
            kRateHeader.toString()};
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const PupilRun& run = m_runs[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cellText(run, index.column(), desktopDecimalSeparator());
    case kSortRole:
        switch (index.column()) {
        case PupilColumn:
            return QString::fromStdString(run.pupil);
        case SavedColumn:
            return QVariant::fromValue<qint64>(run.savedAtSeconds);
        case AnsweredColumn:
            return run.run.answeredCount;
        case RightColumn:
            return run.run.rightCount;
        case RateColumn:
            // No rate sorts below every rate.
            return static_cast<double>(rateOf(run.run).value_or(-1.0F));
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
    const auto same = std::find_if(m_runs.begin(), m_runs.end(),
                                   [&run](const PupilRun& shown) { return shown.path == run.path; });
    if (same != m_runs.end()) {
        *same = std::move(run);
        const int row = static_cast<int>(same - m_runs.begin());
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
        return;
    }
    const int row = rowCount();
    beginInsertRows({}, row, row);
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
    m_runs.erase(same);
    endRemoveRows();
}

void ClassTableModel::setRuns(std::vector<PupilRun> runs)
{
    beginResetModel();
    m_runs = std::move(runs);
    endResetModel();
}

}  // namespace mokupita
