// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One pupil over the lessons, drawn: what the pupil's window asks of its
// chart, a line of the pupil's rate lesson by lesson. Drawn by the chart
// module (chart/), as the divisor chart is.
#include <QDate>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

class QWidget;

namespace mokupita {

// The pupil's rate on one day with runs, in percent, and the same in words
// ("2025/01/06：83.3 %（30 問）"), as a screen reader and paper give it.
struct LessonRate {
    QDate day;
    qreal percent = 0;
    QString inWords;
};

class TrendChart {
public:
    virtual ~TrendChart() = default;
    // The chart's widget, to be put into a layout.
    virtual QWidget* widget() = 0;
    // The lessons, oldest first.
    virtual void showRates(const QList<LessonRate>& rates) = 0;
    // The points as drawn, oldest first: x the day (its Julian day), y the
    // percent.
    virtual QList<QPointF> points() const = 0;
    // The chart drawn for paper, as DivisorChart::picture.
    virtual QImage picture(const QSize& size, int scale) = 0;
};

}  // namespace mokupita
