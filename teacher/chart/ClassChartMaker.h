// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the module gives the program, and what the tests make charts with.
#include "ClassChart.h"
#include "PupilTrendChart.h"
#include "teacher/ClassCharts.h"

namespace mokupita {

class ClassChartMaker : public ClassCharts {
public:
    DivisorChart* makeDivisorChart(QWidget* parent) override { return new ClassChart(parent); }
    TrendChart* makeTrendChart(QWidget* parent) override { return new PupilTrendChart(parent); }
};

}  // namespace mokupita
