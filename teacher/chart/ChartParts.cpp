// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartParts.h"

#include "teacher/TeacherWords.h"

#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QPainter>
#include <QValueAxis>

namespace mokupita {

void addPercentAxis(QChart& chart, QAbstractSeries& series)
{
    auto* percent = new QValueAxis;
    percent->setRange(0, 100);
    percent->setTickCount(6);
    percent->setLabelFormat(QStringLiteral("%d"));
    percent->setTitleText(TeacherWords::kShareAxisTitle);
    chart.addAxis(percent, Qt::AlignLeft);
    series.attachAxis(percent);
}

void takeChart(QChartView& view, QChart* chart)
{
    // The view comes with a chart of its own, which setChart only lets go.
    QChart* unused = view.chart();
    view.setChart(chart);
    delete unused;
    view.setRenderHint(QPainter::Antialiasing);
}

void layOutForPaper(QChartView& view, const QSize& size)
{
    // The chart itself laid out at that size: the view lays the chart out on
    // its resize events, and a view that was never shown has had none, so
    // drawing the view drew the chart at Qt's default size of a window, its
    // lower half cut off.
    view.chart()->resize(size);
}

QImage drawnForPaper(QChartView& view, const QSize& size, int scale)
{
    QImage image(size * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    view.scene()->render(&painter, QRectF(image.rect()), QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

}  // namespace mokupita
