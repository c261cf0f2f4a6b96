// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartModule.h"

#include "TeacherWords.h"
#include "errors/AppError.h"

#include <QCoreApplication>
#include <QDir>

namespace mokupita {

QString ChartModule::besideProgram()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" MOKUPITA_CHART_MODULE));
}

ChartModule::ChartModule(const QString& path) : m_path(path), m_loader(path) {}

ClassCharts& ChartModule::module(const QString& chart)
{
    auto* charts = qobject_cast<ClassCharts*>(m_loader.instance());
    if (!charts) {
        const QString why = m_loader.isLoaded() ? TeacherWords::kNotChartModuleText : m_loader.errorString();
        throw AppError(TeacherWords::kNoChartModuleText.arg(chart, m_path, why).toStdString());
    }
    return *charts;
}

DivisorChart* ChartModule::makeDivisorChart(QWidget* parent)
{
    return module(TeacherWords::kChartCaption).makeDivisorChart(parent);
}

TrendChart* ChartModule::makeTrendChart(QWidget* parent)
{
    return module(TeacherWords::kTrendChartCaption).makeTrendChart(parent);
}

}  // namespace mokupita
