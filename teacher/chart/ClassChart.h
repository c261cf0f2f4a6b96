// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class's divisor chart drawn with Qt Charts: a bar for each divisor 1
// to 9, its height the share of the class's answers that were right.
#include "teacher/DivisorChart.h"

#include <QChartView>

class QBarSeries;
class QBarSet;
class QGraphicsSimpleTextItem;

namespace mokupita {

class ClassChart : public QChartView, public DivisorChart {
    Q_OBJECT

public:
    explicit ClassChart(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    void showShares(const DivisorShares& shares) override;
    QList<qreal> shares() const override;
    QStringList barLabels() const override;
    QImage picture(const QSize& size, int scale) override;

private:
    // Each bar's rate and answers, inside its top, or above it where the
    // bar is too short to hold them; placed again whenever the plot moves.
    void placeLabels();

    QBarSet* m_set = nullptr;
    QBarSeries* m_series = nullptr;
    QList<QGraphicsSimpleTextItem*> m_labels;
};

}  // namespace mokupita
