// SPDX-License-Identifier: GPL-3.0-or-later
#include "PupilDivisorsModel.h"

#include "TeacherWords.h"
#include "results/RateText.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace mokupita {

PupilDivisorsModel::PupilDivisorsModel(QObject* parent)
    : CellTableModel({TeacherWords::kDivisorHeader, TeacherWords::kAnsweredHeader, TeacherWords::kWrongCountHeader,
                      TeacherWords::kRateHeader},
                     {DivisorColumn, AnsweredColumn, WrongColumn, RateColumn}, parent)
{
}

std::vector<DivisorTally> mostMissedDivisors(std::vector<DivisorTally> tallies)
{
    std::erase_if(tallies, [](const DivisorTally& tally) { return tally.answered <= 0; });
    // The shares compared as whole numbers, wrong / answered against the
    // other's: two rates the drill writes alike may still differ.
    std::sort(tallies.begin(), tallies.end(), [](const DivisorTally& a, const DivisorTally& b) {
        const std::int64_t aWrong = a.answered - a.right;
        const std::int64_t bWrong = b.answered - b.right;
        return std::make_tuple(aWrong * b.answered, aWrong, -a.divisor)
               > std::make_tuple(bWrong * a.answered, bWrong, -b.divisor);
    });
    return tallies;
}

CellTableModel::Row pupilDivisorCells(const DivisorTally& tally)
{
    const std::int64_t wrong = tally.answered - tally.right;
    SavedRun counts;
    counts.answeredCount = static_cast<std::int32_t>(tally.answered);
    counts.rightCount = static_cast<std::int32_t>(tally.right);
    const float rate = rightAnswerRate(counts).value_or(0.0F);
    CellTableModel::Row cells;
    cells << CellTableModel::Cell{QString::number(tally.divisor), tally.divisor, {}};
    cells << CellTableModel::Cell{QString::number(tally.answered), QVariant::fromValue<qint64>(tally.answered), {}};
    cells << CellTableModel::Cell{QString::number(wrong), QVariant::fromValue<qint64>(wrong), {}};
    cells << CellTableModel::numberCell(QString::fromStdString(rateText(rate, ".")), static_cast<double>(rate));
    return cells;
}

void PupilDivisorsModel::setTallies(const std::vector<DivisorTally>& tallies)
{
    m_tallies = mostMissedDivisors(tallies);
    QList<Row> rows;
    rows.reserve(static_cast<qsizetype>(m_tallies.size()));
    for (const DivisorTally& tally : m_tallies)
        rows << pupilDivisorCells(tally);
    setCellRows(std::move(rows));
}

}  // namespace mokupita
