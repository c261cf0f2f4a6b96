// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the class window's tables have in common: rows of cells made once
// when the rows change, not at every paint, each with the text shown, the
// value it sorts by and the text the saved table holds. A model of its own
// builds each row (its row builder) and hands the rows in.
#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace mokupita {

class CellTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // What a view sorts by through a QSortFilterProxyModel: numbers and times
    // as numbers.
    static constexpr int kSortRole = Qt::UserRole;
    // The cell as the saved table holds it: a number with ".", whatever the
    // desktop's decimal separator.
    static constexpr int kFileTextRole = Qt::UserRole + 1;
    // Of a column's header: the widest text a class plausibly has in the
    // column, which the view sizes the column for once, instead of measuring
    // every row at every change.
    static constexpr int kWidestTextRole = Qt::UserRole + 2;
    // Of a column's header: what a spreadsheet holds the column's cells as
    // (a ColumnKind), for the saved workbook.
    static constexpr int kColumnKindRole = Qt::UserRole + 3;
    enum class ColumnKind { Text, Number, Time };

    struct Cell {
        QString text;
        QVariant sortKey;  // the text, when null
        QString fileText;  // the text, when null
    };
    using Row = QList<Cell>;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QStringList headers() const { return m_headers; }

    // A number of the teacher's figures, given with "." as the saved table
    // holds it: shown with the desktop's decimal separator.
    static Cell numberCell(const QString& withPoint, const QVariant& sortKey);

protected:
    // The `numberColumns` hold numbers, aligned right; `widest` gives each
    // column's widest plausible text; the `timeColumns` hold times saved
    // (their file text "yyyy/MM/dd HH:mm").
    CellTableModel(QStringList headers, QList<int> numberColumns, QObject* parent, QStringList widest = {},
                   QList<int> timeColumns = {});
    void setCellRows(QList<Row> rows);
    // A few rows taken out or put in, the others as they were: a view's
    // sorting proxy places only these, where a new table is sorted whole.
    void removeCellRows(int first, int count);
    void insertCellRows(int at, QList<Row> rows);

private:
    QStringList m_headers;
    QList<int> m_numberColumns;
    QStringList m_widest;
    QList<int> m_timeColumns;
    QList<Row> m_rows;
};

}  // namespace mokupita
