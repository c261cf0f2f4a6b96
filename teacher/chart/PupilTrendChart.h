// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One pupil's rate lesson by lesson, drawn with Qt Charts: a point for each
// day with runs, joined by a line, on a scale of 0 to 100 %.
#include "teacher/TrendChart.h"

#include <QChartView>

class QDateTimeAxis;
class QLineSeries;

namespace mokupita {

class PupilTrendChart : public QChartView, public TrendChart {
    Q_OBJECT

public:
    explicit PupilTrendChart(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    void showRates(const QList<LessonRate>& rates) override;
    QList<QPointF> points() const override;
    QImage picture(const QSize& size, int scale) override;

private:
    QLineSeries* m_line = nullptr;
    QDateTimeAxis* m_days = nullptr;
};

}  // namespace mokupita
