// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassChart.h"

#include "ChartParts.h"

#include "teacher/TeacherWords.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsSimpleTextItem>

namespace mokupita {

ClassChart::ClassChart(QWidget* parent) : QChartView(parent)
{
    auto* chart = new QChart;
    chart->setTitle(TeacherWords::kChartCaption);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    m_set = new QBarSet(TeacherWords::kShareSetName);
    auto* series = new QBarSeries;
    m_series = series;
    series->append(m_set);
    // The labels are the chart's own (placeLabels): Qt's give the value
    // alone, without its decimal where it has none ("60" for 60.0).
    series->setLabelsVisible(false);
    // Wide enough bars for a label of four figures ("88.6") inside: at Qt's
    // half of the category, the labels were cut at the bars' edges.
    series->setBarWidth(0.8);
    chart->addSeries(series);
    auto* divisors = new QBarCategoryAxis;
    for (int divisor = 1; divisor <= 9; ++divisor)
        divisors->append(QString::number(divisor));
    divisors->setTitleText(TeacherWords::kDivisorAxisTitle);
    chart->addAxis(divisors, Qt::AlignBottom);
    series->attachAxis(divisors);
    addPercentAxis(*chart, *series);
    takeChart(*this, chart);
    setMinimumSize(kChartMinimumSize);
    // The bars are in the words of its accessible description; the keyboard
    // has nothing to do in it.
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("classChart"));
    setAccessibleName(TeacherWords::kChartReadAs);
    QFont small = font();
    small.setPixelSize(11);
    for (int divisor = 1; divisor <= 9; ++divisor) {
        auto* label = new QGraphicsSimpleTextItem(chart);
        label->setFont(small);
        label->setZValue(10);
        m_labels << label;
    }
    connect(chart, &QChart::plotAreaChanged, this, &ClassChart::placeLabels);
}

void ClassChart::placeLabels()
{
    for (qsizetype k = 0; k < m_labels.size(); ++k) {
        QGraphicsSimpleTextItem* label = m_labels[k];
        const qreal value = k < m_set->count() ? m_set->at(k) : 0;
        const QPointF top = chart()->mapToPosition(QPointF(static_cast<qreal>(k), value), m_series);
        const QPointF base = chart()->mapToPosition(QPointF(static_cast<qreal>(k), 0), m_series);
        const QRectF size = label->boundingRect();
        const bool inside = base.y() - top.y() >= size.height() + 6;
        label->setBrush(inside ? QBrush(Qt::white) : QBrush(Qt::black));
        label->setPos(top.x() - size.width() / 2, inside ? top.y() + 3 : top.y() - size.height() - 2);
    }
}

void ClassChart::showShares(const DivisorShares& shares)
{
    // The bars' values changed in place: removed and added again, every bar
    // and its label were made anew at each look.
    if (m_set->count() == shares.percents.size()) {
        for (qsizetype k = 0; k < shares.percents.size(); ++k)
            if (m_set->at(k) != shares.percents[k])
                m_set->replace(k, shares.percents[k]);
    } else {
        m_set->remove(0, m_set->count());
        m_set->append(shares.percents);
    }
    for (qsizetype k = 0; k < m_labels.size(); ++k)
        m_labels[k]->setText(shares.rates.value(k) + QLatin1Char('\n') + shares.answers.value(k));
    placeLabels();
    setAccessibleDescription(shares.inWords.join(QStringLiteral("、")));
}

QStringList ClassChart::barLabels() const
{
    QStringList texts;
    for (const QGraphicsSimpleTextItem* label : m_labels)
        texts << label->text();
    return texts;
}

QImage ClassChart::picture(const QSize& size, int scale)
{
    layOutForPaper(*this, size);
    placeLabels();
    return drawnForPaper(*this, size, scale);
}

QList<qreal> ClassChart::shares() const
{
    QList<qreal> values;
    for (int k = 0; k < m_set->count(); ++k)
        values << m_set->at(k);
    return values;
}

}  // namespace mokupita
