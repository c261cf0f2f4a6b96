// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart's bars worked out from the class's tallies, the rates written as
// the drill writes them, with `decimalSeparator`.
#include "DivisorChart.h"
#include "runfiles/ClassFigures.h"

#include <QString>

#include <vector>

namespace mokupita {

DivisorShares divisorShares(const std::vector<DivisorTally>& tallies, const QString& decimalSeparator);

}  // namespace mokupita
