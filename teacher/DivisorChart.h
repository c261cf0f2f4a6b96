// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the class goes wrong, drawn: what the window asks of its chart. The
// chart itself is drawn by Qt Charts, which brings Qt OpenGL with it, in a
// module of its own (chart/); the program loads it when the first runs come
// (ChartModule), so that a window with nothing to draw yet starts without it.
#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>

class QWidget;

namespace mokupita {

// The least room the chart is given, and its place before there is one.
inline constexpr QSize kChartMinimumSize{360, 240};

// For each divisor 1 to 9, divisor 1 first: the share of the class's answers
// that were right, in percent (0 where nothing was answered), and each bar
// in words ("わる数 3：75.0 %（8 問）"), as a screen reader and the printed
// sheet give it.
struct DivisorShares {
    QList<qreal> percents;
    QStringList inWords;
    // What each bar carries: its rate with one decimal, as the table writes
    // it ("なし" with no answer), and its number of answers ("8 問").
    QStringList rates;
    QStringList answers;
};

class DivisorChart {
public:
    virtual ~DivisorChart() = default;

    // The chart's widget, to be put into a layout.
    virtual QWidget* widget() = 0;
    virtual void showShares(const DivisorShares& shares) = 0;
    // The bars' heights as drawn, divisor 1 first.
    virtual QList<qreal> shares() const = 0;
    // The words on each bar as drawn, divisor 1 first: its rate and its
    // number of answers, one line each.
    virtual QStringList barLabels() const = 0;
    // The chart drawn for paper: laid out for `size`, whatever size the
    // widget has (one never shown has none yet), at `scale` pixels a unit.
    virtual QImage picture(const QSize& size, int scale) = 0;
};

}  // namespace mokupita
