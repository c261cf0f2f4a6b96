// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the class goes wrong, drawn: for each divisor 1 to 9, the share of
// the class's answers to it that were right, as a bar.
#include "ClassRuns.h"

#include <QChartView>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <vector>

class QBarSet;

namespace mokupita {

class ClassChart : public QChartView {
    Q_OBJECT

public:
    static constexpr QSize kMinimumSize{360, 240};

    explicit ClassChart(QWidget* parent = nullptr);

    void showTallies(const std::vector<DivisorTally>& tallies);
    // The bars' heights, divisor 1 first: percent right, 0 where nothing
    // was answered.
    QList<qreal> shares() const;
    // Each bar in words ("わる数 3：75.0 %（8 問）"), as a screen reader and the
    // printed sheet give it.
    const QStringList& sharesInWords() const { return m_words; }
    // The chart drawn for paper: laid out for `size`, whatever size the
    // view has (a view never shown has none yet), at `scale` pixels a unit.
    QImage picture(const QSize& size, int scale);

private:
    QBarSet* m_set = nullptr;
    QStringList m_words;
};

}  // namespace mokupita
