// SPDX-License-Identifier: GPL-3.0-or-later
// The chart module's entry: the object the program's plugin loader finds in
// it, which makes the class's charts.
#include "ClassChartMaker.h"

#include <QObject>

namespace mokupita {

class ChartPlugin : public QObject, public ClassChartMaker {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MOKUPITA_CLASS_CHARTS_IID)
    Q_INTERFACES(mokupita::ClassCharts)
};

}  // namespace mokupita

#include "ChartPlugin.moc"
