// SPDX-License-Identifier: GPL-3.0-or-later
#include "PupilTrendChart.h"

#include "ChartParts.h"

#include "teacher/TeacherWords.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>

namespace mokupita {

namespace {

// Where a day stands on the axis.
const QTime kNoon(12, 0);
// More dates than this under the chart run into each other.
constexpr qint64 kMostTicks = 8;

}  // namespace

PupilTrendChart::PupilTrendChart(QWidget* parent) : QChartView(parent)
{
    auto* chart = new QChart;
    chart->setTitle(TeacherWords::kTrendChartCaption);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    m_line = new QLineSeries;
    m_line->setPointsVisible(true);
    chart->addSeries(m_line);
    m_days = new QDateTimeAxis;
    m_days->setFormat(QStringLiteral("M/d"));
    m_days->setTitleText(TeacherWords::kLessonAxisTitle);
    chart->addAxis(m_days, Qt::AlignBottom);
    m_line->attachAxis(m_days);
    addPercentAxis(*chart, *m_line);
    takeChart(*this, chart);
    setMinimumSize(320, 200);
    // The points are in the words of its accessible description, which a
    // screen reader reads as Tab comes to the chart: they are the window's
    // only account of the pupil's lessons one by one.
    setFocusPolicy(Qt::TabFocus);
    setObjectName(QStringLiteral("trendChart"));
    setAccessibleName(TeacherWords::kTrendChartReadAs);
}

void PupilTrendChart::showRates(const QList<LessonRate>& rates)
{
    QList<QPointF> points;
    QStringList words;
    for (const LessonRate& rate : rates) {
        points << QPointF(static_cast<qreal>(QDateTime(rate.day, kNoon).toMSecsSinceEpoch()), rate.percent);
        words << rate.inWords;
    }
    m_line->replace(points);
    if (!rates.isEmpty()) {
        // A day either side, so that a single lesson stands inside the axis.
        // The ticks stand on days, as the points do: one a day up to a week,
        // beyond it one every few days, the axis lengthened to a whole
        // number of steps. At noon, as the points: a day of 23 or 25 hours
        // moves a tick an hour, never onto another date.
        const QDate first = rates.constFirst().day.addDays(-1);
        const qint64 span = first.daysTo(rates.constLast().day.addDays(1));
        const qint64 step = (span + kMostTicks - 2) / (kMostTicks - 1);
        const qint64 steps = (span + step - 1) / step;
        m_days->setRange(QDateTime(first, kNoon), QDateTime(first.addDays(steps * step), kNoon));
        m_days->setTickCount(static_cast<int>(steps + 1));
    }
    setAccessibleDescription(words.join(QStringLiteral("、")));
}

QList<QPointF> PupilTrendChart::points() const
{
    QList<QPointF> days;
    for (const QPointF& point : m_line->points())
        days << QPointF(static_cast<qreal>(
                            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(point.x())).date().toJulianDay()),
                        point.y());
    return days;
}

QImage PupilTrendChart::picture(const QSize& size, int scale)
{
    layOutForPaper(*this, size);
    return drawnForPaper(*this, size, scale);
}

}  // namespace mokupita
