// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the teacher's program gets its charts: from the chart module as the
// program loads it (ChartModule), or from the chart's code itself in the
// tests (ClassChartMaker).
#include "DivisorChart.h"
#include "TrendChart.h"

#include <QtPlugin>

class QWidget;

namespace mokupita {

class ClassCharts {
public:
    virtual ~ClassCharts() = default;
    // A new chart, owned by `parent` (by the caller without one). Throws
    // AppError with the teacher's words when none can be made.
    virtual DivisorChart* makeDivisorChart(QWidget* parent) = 0;
    virtual TrendChart* makeTrendChart(QWidget* parent) = 0;
};

}  // namespace mokupita

#define MOKUPITA_CLASS_CHARTS_IID "org.example.mokupita.ClassCharts/1"
Q_DECLARE_INTERFACE(mokupita::ClassCharts, MOKUPITA_CLASS_CHARTS_IID)
