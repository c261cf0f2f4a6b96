// SPDX-License-Identifier: GPL-3.0-or-later
#include "PupilTableModel.h"

#include "TeacherWords.h"
#include "results/RateText.h"

#include <QDateTime>

namespace mokupita {

namespace {

QString tenthsText(int tenths)
{
    const QString sign = tenths > 0 ? QStringLiteral("+") : tenths < 0 ? QStringLiteral("-") : QString();
    const int size = std::abs(tenths);
    return sign + QStringLiteral("%1.%2").arg(size / 10).arg(size % 10);
}

}  // namespace

PupilTableModel::PupilTableModel(QObject* parent)
    : CellTableModel({TeacherWords::kPupilHeader, TeacherWords::kRunsHeader, TeacherWords::kAnsweredHeader,
                      TeacherWords::kRightHeader, TeacherWords::kRateHeader, TeacherWords::kLastSavedHeader,
                      TeacherWords::kChangeHeader},
                     {RunsColumn, AnsweredColumn, RightColumn, RateColumn, ChangeColumn}, parent,
                     {QStringLiteral("わたなべ　さくらこ"), QStringLiteral("000"), QStringLiteral("00000"),
                      QStringLiteral("00000"), QStringLiteral("100.0"), QStringLiteral("0000/00/00 00:00"),
                      QStringLiteral("+100.0")},
                     {LastSavedColumn})
{
}

CellTableModel::Row pupilCells(const PupilRow& row)
{
    CellTableModel::Row cells;
    if (row.beingSaved)
        // Sorted and saved by the name alone.
        cells << CellTableModel::Cell{row.name + TeacherWords::kBeingSavedMark, row.name, row.name};
    else
        cells << CellTableModel::Cell{row.name, {}, {}};
    cells << CellTableModel::Cell{QString::number(row.answers.runs), row.answers.runs, {}};
    cells << CellTableModel::Cell{QString::number(row.answers.answered),
                                  QVariant::fromValue<qint64>(row.answers.answered),
                                  {}};
    cells << CellTableModel::Cell{QString::number(row.answers.right),
                                  QVariant::fromValue<qint64>(row.answers.right),
                                  {}};
    const std::optional<float> rate = row.answers.rate();
    if (rate)
        cells << CellTableModel::numberCell(QString::fromStdString(rateText(*rate, ".")), static_cast<double>(*rate));
    else
        // No rate sorts below every rate.
        cells << CellTableModel::Cell{TeacherWords::kNoRateText, -1.0, {}};
    cells << CellTableModel::Cell{
        QDateTime::fromSecsSinceEpoch(row.lastSavedSeconds).toString(TeacherWords::kSavedTimeFormat),
        QVariant::fromValue<qint64>(row.lastSavedSeconds),
        {}};
    if (row.changeTenths)
        cells << CellTableModel::numberCell(tenthsText(*row.changeTenths), *row.changeTenths);
    else
        // Below every change: the first lesson has nothing to compare with.
        cells << CellTableModel::Cell{QString(), std::numeric_limits<int>::min(), {}};
    return cells;
}

void PupilTableModel::setRows(std::vector<PupilRow> rows)
{
    m_rows = std::move(rows);
    QList<Row> cells;
    cells.reserve(static_cast<qsizetype>(m_rows.size()));
    for (const PupilRow& row : m_rows)
        cells << pupilCells(row);
    setCellRows(std::move(cells));
}

}  // namespace mokupita
