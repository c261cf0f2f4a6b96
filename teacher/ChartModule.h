// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart module (chart/), loaded with the first chart asked for: until
// then the program has not loaded Qt Charts nor the OpenGL libraries that
// come with it.
#include "DivisorChart.h"

#include <QPluginLoader>
#include <QString>

namespace mokupita {

class ChartModule {
public:
    // Where the package puts it: the same path from the program's own folder
    // in the package and in a build tree.
    static QString besideProgram();

    explicit ChartModule(const QString& path);

    // A chart owned by `parent`. Throws AppError with the teacher's words
    // when the module cannot be loaded, at every call.
    DivisorChart* makeChart(QWidget* parent);

private:
    // As given: the loader forgets a path that leads nowhere.
    QString m_path;
    QPluginLoader m_loader;
};

}  // namespace mokupita
