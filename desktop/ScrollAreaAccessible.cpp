// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScrollAreaAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <utility>

namespace mokupita {

namespace {

// Asked for each class of an object, the most derived first; nothing for
// every other class, which Qt's own interfaces then serve.
QAccessibleInterface* scrollAreaInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String(ReadableScrollArea::staticMetaObject.className())
        && className != QLatin1String("QChartView"))
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    return widget ? new QAccessibleWidget(widget, QAccessible::Client) : nullptr;
}

}  // namespace

void installScrollAreaAccessible()
{
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    QAccessible::installFactory(scrollAreaInterface);
}

}  // namespace mokupita
