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

DivisorChart* ChartModule::makeChart(QWidget* parent)
{
    auto* maker = qobject_cast<DivisorChartMaker*>(m_loader.instance());
    if (!maker) {
        const QString why = m_loader.isLoaded() ? TeacherWords::kNotChartModuleText : m_loader.errorString();
        throw AppError(TeacherWords::kNoChartModuleText.arg(m_path, why).toStdString());
    }
    return maker->makeChart(parent);
}

}  // namespace mokupita
