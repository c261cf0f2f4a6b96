// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart module (chart/), loaded with the first chart asked for: until
// then the program has not loaded Qt Charts nor the OpenGL libraries that
// come with it.
#include "ClassCharts.h"

#include <QPluginLoader>
#include <QString>

namespace mokupita {

class ChartModule : public ClassCharts {
public:
    // Where the package puts it: the same path from the program's own folder
    // in the package and in a build tree.
    static QString besideProgram();

    explicit ChartModule(const QString& path);

    // Each throws AppError with the teacher's words when the module cannot
    // be loaded, at every call.
    DivisorChart* makeDivisorChart(QWidget* parent) override;
    TrendChart* makeTrendChart(QWidget* parent) override;

private:
    // The module's charts; `chart` names the chart that cannot be shown
    // without them.
    ClassCharts& module(const QString& chart);

    // As given: the loader forgets a path that leads nowhere.
    QString m_path;
    QPluginLoader m_loader;
};

}  // namespace mokupita
