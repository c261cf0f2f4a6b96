// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassChart.h"

#include "ClassTableModel.h"
#include "TeacherWords.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLocale>
#include <QPainter>
#include <QValueAxis>

namespace mokupita {

ClassChart::ClassChart(QWidget* parent) : QChartView(parent)
{
    auto* chart = new QChart;
    chart->setTitle(kChartCaption.toString());
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    m_set = new QBarSet(kShareSetName.toString());
    auto* series = new QBarSeries;
    series->append(m_set);
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value"));
    series->setLabelsPrecision(3);
    // Wide enough bars for a label of four figures ("88.6") inside: at Qt's
    // half of the category, the labels were cut at the bars' edges.
    series->setBarWidth(0.8);
    chart->addSeries(series);
    auto* divisors = new QBarCategoryAxis;
    for (int divisor = 1; divisor <= 9; ++divisor)
        divisors->append(QString::number(divisor));
    divisors->setTitleText(kDivisorAxisTitle.toString());
    chart->addAxis(divisors, Qt::AlignBottom);
    series->attachAxis(divisors);
    auto* percent = new QValueAxis;
    percent->setRange(0, 100);
    percent->setTickCount(6);
    percent->setLabelFormat(QStringLiteral("%d"));
    percent->setTitleText(kShareAxisTitle.toString());
    chart->addAxis(percent, Qt::AlignLeft);
    series->attachAxis(percent);
    // The view comes with a chart of its own, which setChart only lets go.
    QChart* unused = this->chart();
    setChart(chart);
    delete unused;
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(kMinimumSize);
    // The bars are in the words of its accessible description; the keyboard
    // has nothing to do in it.
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("classChart"));
    setAccessibleName(kChartReadAs.toString());
    showTallies({});
}

void ClassChart::showTallies(const std::vector<DivisorTally>& tallies)
{
    QList<qreal> values(9, 0.0);
    QList<std::int64_t> answered(9, 0);
    QList<std::int64_t> right(9, 0);
    for (const DivisorTally& tally : tallies) {
        if (tally.divisor < 1 || tally.divisor > 9)
            continue;
        const auto k = static_cast<qsizetype>(tally.divisor - 1);
        answered[k] = tally.answered;
        right[k] = tally.right;
        if (tally.answered > 0)
            values[k] = static_cast<qreal>(tally.right) * 100.0 / static_cast<qreal>(tally.answered);
    }
    // The bars' values changed in place: removed and added again, every bar
    // and its label were made anew at each look.
    if (m_set->count() == values.size()) {
        for (qsizetype k = 0; k < values.size(); ++k)
            if (m_set->at(k) != values[k])
                m_set->replace(k, values[k]);
    } else {
        m_set->remove(0, m_set->count());
        m_set->append(values);
    }
    m_words.clear();
    const QString separator = QLocale().decimalPoint();
    for (qsizetype k = 0; k < 9; ++k) {
        SavedRun counts;
        counts.answeredCount = static_cast<std::int32_t>(answered[k]);
        counts.rightCount = static_cast<std::int32_t>(right[k]);
        m_words << kShareText.toString()
                       .arg(k + 1)
                       .arg(answered[k] > 0 ? rateShown(counts, separator) : kNoRateText.toString())
                       .arg(answered[k]);
    }
    setAccessibleDescription(m_words.join(QStringLiteral("、")));
}

QImage ClassChart::picture(const QSize& size, int scale)
{
    // The chart itself laid out at that size and its scene drawn: the view
    // lays the chart out on its resize events, and a view that was never
    // shown has had none, so drawing the view drew the chart at Qt's default
    // size of a window, its lower half cut off.
    chart()->resize(size);
    QImage image(size * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene()->render(&painter, QRectF(image.rect()), QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QList<qreal> ClassChart::shares() const
{
    QList<qreal> values;
    for (int k = 0; k < m_set->count(); ++k)
        values << m_set->at(k);
    return values;
}

}  // namespace mokupita
