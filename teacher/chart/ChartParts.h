// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the class's charts have in common: a scale of 0 to 100 %, the view
// handed its chart, and the chart drawn for paper.
#include <QImage>
#include <QSize>

class QAbstractSeries;
class QChart;
class QChartView;

namespace mokupita {

// Adds the left axis of 0 to 100 % to `chart` and attaches `series` to it.
void addPercentAxis(QChart& chart, QAbstractSeries& series);

// Gives `view` its chart, antialiased; the view's own first chart goes.
void takeChart(QChartView& view, QChart* chart);

// For paper: the chart of `view` laid out for `size`, whatever size the view
// has, and then, once anything placed over the chart is placed again, drawn
// at `scale` pixels a unit.
void layOutForPaper(QChartView& view, const QSize& size);
QImage drawnForPaper(QChartView& view, const QSize& size, int scale);

}  // namespace mokupita
