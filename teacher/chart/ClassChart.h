// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class's divisor chart drawn with Qt Charts: a bar for each divisor 1
// to 9, its height the share of the class's answers that were right.
#include "teacher/DivisorChart.h"

#include <QChartView>

class QBarSet;

namespace mokupita {

class ClassChart : public QChartView, public DivisorChart {
    Q_OBJECT

public:
    explicit ClassChart(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    void showShares(const DivisorShares& shares) override;
    QList<qreal> shares() const override;
    QImage picture(const QSize& size, int scale) override;

private:
    QBarSet* m_set = nullptr;
};

// What the module gives the program, and what the tests make charts with.
class ClassChartMaker : public DivisorChartMaker {
public:
    DivisorChart* makeChart(QWidget* parent) override { return new ClassChart(parent); }
};

}  // namespace mokupita
