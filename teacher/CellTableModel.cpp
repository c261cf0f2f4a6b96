// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellTableModel.h"

#include <QLocale>

#include <utility>

namespace mokupita {

CellTableModel::CellTableModel(QStringList headers, QList<int> numberColumns, QObject* parent, QStringList widest,
                               QList<int> timeColumns)
    : QAbstractTableModel(parent),
      m_headers(std::move(headers)),
      m_numberColumns(std::move(numberColumns)),
      m_widest(std::move(widest)),
      m_timeColumns(std::move(timeColumns))
{
}

int CellTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CellTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_headers.size());
}

QVariant CellTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows.at(index.row());
    if (index.column() >= row.size())
        return {};
    const Cell& cell = row.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cell.text;
    case kSortRole:
        return cell.sortKey.isNull() ? QVariant(cell.text) : cell.sortKey;
    case kFileTextRole:
        return cell.fileText.isNull() ? cell.text : cell.fileText;
    case Qt::TextAlignmentRole:
        return m_numberColumns.contains(index.column()) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                        : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant CellTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headers.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_headers.at(section);
    if (role == kWidestTextRole)
        return m_widest.value(section);
    if (role == kColumnKindRole) {
        const ColumnKind kind = m_numberColumns.contains(section) ? ColumnKind::Number
                                : m_timeColumns.contains(section) ? ColumnKind::Time
                                                                  : ColumnKind::Text;
        return QVariant::fromValue(kind);
    }
    return {};
}

void CellTableModel::setCellRows(QList<Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void CellTableModel::removeCellRows(int first, int count)
{
    if (count <= 0)
        return;
    beginRemoveRows({}, first, first + count - 1);
    m_rows.remove(first, count);
    endRemoveRows();
}

void CellTableModel::insertCellRows(int at, QList<Row> rows)
{
    if (rows.isEmpty())
        return;
    beginInsertRows({}, at, at + static_cast<int>(rows.size()) - 1);
    m_rows.insert(at, rows.size(), Row());
    for (qsizetype k = 0; k < rows.size(); ++k)
        m_rows[at + k] = std::move(rows[k]);
    endInsertRows();
}

CellTableModel::Cell CellTableModel::numberCell(const QString& withPoint, const QVariant& sortKey)
{
    QString shown = withPoint;
    shown.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return {shown, sortKey, withPoint};
}

}  // namespace mokupita
