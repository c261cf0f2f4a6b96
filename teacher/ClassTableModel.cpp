// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassTableModel.h"

#include "TeacherWords.h"
#include "results/RateText.h"
#include "runfiles/ClassTableFile.h"

#include <QLocale>

#include <optional>

namespace mokupita {

namespace {

QStringList runHeaders()
{
    QStringList headers;
    for (const std::string& header : kClassTableHeader)
        headers << QString::fromStdString(header);
    return headers;
}

}  // namespace

QString rateShown(const SavedRun& run, const QString& decimalSeparator)
{
    const std::optional<float> rate = rightAnswerRate(run);
    if (!rate)
        return TeacherWords::kNoRateText;
    return QString::fromStdString(rateText(*rate, decimalSeparator.toStdString()));
}

ClassTableModel::ClassTableModel(QObject* parent)
    : CellTableModel(runHeaders(), {AnsweredColumn, RightColumn, RateColumn}, parent,
                     {QStringLiteral("kumi12/わたなべ　さくらこ"), QStringLiteral("0000/00/00 00:00"),
                      QStringLiteral("000"), QStringLiteral("000"), QStringLiteral("100.0")},
                     {SavedColumn})
{
}

CellTableModel::Row runCells(const PupilRun& run)
{
    // The cells as the saved file has them, and as the desktop writes
    // numbers.
    const std::vector<const PupilRun*> one{&run};
    const std::vector<std::string> file = classTableRows(one, ".")[1];
    const std::vector<std::string> screen = classTableRows(one, QLocale().decimalPoint().toStdString())[1];
    CellTableModel::Row row;
    for (std::size_t column = 0; column < file.size(); ++column)
        row << CellTableModel::Cell{QString::fromStdString(screen[column]), {}, QString::fromStdString(file[column])};
    row[ClassTableModel::SavedColumn].sortKey = QVariant::fromValue<qint64>(run.savedAtSeconds);
    row[ClassTableModel::AnsweredColumn].sortKey = run.run.answeredCount;
    row[ClassTableModel::RightColumn].sortKey = run.run.rightCount;
    // No rate sorts below every rate.
    row[ClassTableModel::RateColumn].sortKey = static_cast<double>(rightAnswerRate(run.run).value_or(-1.0F));
    return row;
}

void ClassTableModel::setRuns(std::vector<const PupilRun*> runs)
{
    QList<Row> rows;
    rows.reserve(static_cast<qsizetype>(runs.size()));
    for (const PupilRun* run : runs)
        rows << runCells(*run);
    setRuns(std::move(runs), std::move(rows));
}

void ClassTableModel::setRuns(std::vector<const PupilRun*> runs, QList<Row> rows)
{
    m_runs = std::move(runs);
    setCellRows(std::move(rows));
}

}  // namespace mokupita
