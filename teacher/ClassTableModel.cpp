// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassTableModel.h"

#include "TeacherWords.h"
#include "results/RateText.h"
#include "runfiles/ClassTableFile.h"

#include <QLocale>

#include <optional>
#include <unordered_set>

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
    m_numbers.clear();
    setCellRows(std::move(rows));
}

void ClassTableModel::updateRuns(std::vector<const PupilRun*> runs, QList<Row> rows,
                                 std::vector<std::uint64_t> numbers)
{
    // Past a quarter of the rows, a new table costs less than the changes.
    const std::size_t shown = m_numbers.size();
    if (m_numbers.size() != m_runs.size() || shown == 0) {
        setRuns(std::move(runs), std::move(rows));
        m_numbers = std::move(numbers);
        return;
    }
    const std::unordered_set<std::uint64_t> before(m_numbers.begin(), m_numbers.end());
    const std::unordered_set<std::uint64_t> after(numbers.begin(), numbers.end());
    std::size_t changes = 0;
    for (const std::uint64_t number : m_numbers)
        changes += after.count(number) == 0 ? 1 : 0;
    for (const std::uint64_t number : numbers)
        changes += before.count(number) == 0 ? 1 : 0;
    if (changes * 4 > shown + numbers.size()) {
        setRuns(std::move(runs), std::move(rows));
        m_numbers = std::move(numbers);
        return;
    }
    // The rows that stay are in the same order in both: walk both at once,
    // taking out each run of rows gone and putting in each run of rows new.
    std::size_t was = 0;  // in m_numbers
    std::size_t now = 0;  // in numbers
    int at = 0;           // the row of the model
    while (was < m_numbers.size() || now < numbers.size()) {
        std::size_t gone = was;
        while (gone < m_numbers.size() && after.count(m_numbers[gone]) == 0)
            ++gone;
        if (gone > was) {
            removeCellRows(at, static_cast<int>(gone - was));
            m_runs.erase(m_runs.begin() + at, m_runs.begin() + at + static_cast<std::ptrdiff_t>(gone - was));
            was = gone;
        }
        std::size_t added = now;
        while (added < numbers.size() && before.count(numbers[added]) == 0)
            ++added;
        if (added > now) {
            m_runs.insert(m_runs.begin() + at, runs.begin() + static_cast<std::ptrdiff_t>(now),
                          runs.begin() + static_cast<std::ptrdiff_t>(added));
            insertCellRows(at, rows.mid(static_cast<qsizetype>(now), static_cast<qsizetype>(added - now)));
            at += static_cast<int>(added - now);
            now = added;
        }
        if (was < m_numbers.size() && now < numbers.size()) {
            if (m_numbers[was] != numbers[now]) {
                // Not in the same order after all: a new table.
                setRuns(std::move(runs), std::move(rows));
                m_numbers = std::move(numbers);
                return;
            }
            // The same row in both; its run may have moved in memory.
            m_runs[static_cast<std::size_t>(at)] = runs[now];
            ++was;
            ++now;
            ++at;
        }
    }
    m_numbers = std::move(numbers);
}

}  // namespace mokupita
