// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The divisors one pupil misses most: each divisor the pupil answered, with
// the answers to it, the wrong ones and the rate, the largest share of wrong
// answers first.
#include "CellTableModel.h"
#include "runfiles/ClassFigures.h"

#include <vector>

namespace mokupita {

class PupilDivisorsModel : public CellTableModel {
    Q_OBJECT

public:
    enum Column { DivisorColumn, AnsweredColumn, WrongColumn, RateColumn, ColumnCount };

    explicit PupilDivisorsModel(QObject* parent = nullptr);

    // Shows these tallies instead of all before, in the order of
    // mostMissedDivisors.
    void setTallies(const std::vector<DivisorTally>& tallies);
    const DivisorTally& tally(int row) const { return m_tallies.at(static_cast<std::size_t>(row)); }

private:
    std::vector<DivisorTally> m_tallies;
};

// The divisors answered at least once, the largest share of wrong answers
// first; of equal shares, the one with more wrong answers, then the smaller
// divisor.
std::vector<DivisorTally> mostMissedDivisors(std::vector<DivisorTally> tallies);

// One divisor's cells, in the order of the columns.
CellTableModel::Row pupilDivisorCells(const DivisorTally& tally);

}  // namespace mokupita
