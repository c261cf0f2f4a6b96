// SPDX-License-Identifier: GPL-3.0-or-later
#include "DivisorShares.h"

#include "ClassTableModel.h"
#include "TeacherWords.h"

#include <cstdint>

namespace mokupita {

DivisorShares divisorShares(const std::vector<DivisorTally>& tallies, const QString& decimalSeparator)
{
    QList<std::int64_t> answered(9, 0);
    QList<std::int64_t> right(9, 0);
    for (const DivisorTally& tally : tallies) {
        if (tally.divisor < 1 || tally.divisor > 9)
            continue;
        const auto k = static_cast<qsizetype>(tally.divisor - 1);
        answered[k] = tally.answered;
        right[k] = tally.right;
    }
    DivisorShares shares;
    for (qsizetype k = 0; k < 9; ++k) {
        shares.percents << (answered[k] > 0 ? static_cast<qreal>(right[k]) * 100.0 / static_cast<qreal>(answered[k])
                                            : 0.0);
        SavedRun counts;
        counts.answeredCount = static_cast<std::int32_t>(answered[k]);
        counts.rightCount = static_cast<std::int32_t>(right[k]);
        const QString rate = answered[k] > 0 ? rateShown(counts, decimalSeparator) : TeacherWords::kNoRateText;
        // A rate is a percent; "なし" is none.
        shares.inWords << (answered[k] > 0 ? TeacherWords::kShareText.arg(k + 1).arg(rate).arg(answered[k])
                                           : TeacherWords::kNoShareText.arg(k + 1).arg(answered[k]));
        shares.rates << rate;
        shares.answers << TeacherWords::kBarAnswersText.arg(answered[k]);
    }
    return shares;
}

}  // namespace mokupita
