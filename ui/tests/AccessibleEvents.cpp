// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleEvents.h"

#include <QStringList>

namespace HeardEvents {

QList<HeardEvent>& All()
{
    static QList<HeardEvent> heard;
    return heard;
}

void Clear()
{
    All().clear();
}

namespace {

QStringList ReadAt(const QObject* object, QAccessible::Event type, QString HeardEvent::*read)
{
    QStringList said;
    for (const HeardEvent& e : All())
        if (e.object == object && e.type == type)
            said << e.*read;
    return said;
}

}  // namespace

QStringList NamesAt(const QObject* object, QAccessible::Event type)
{
    return ReadAt(object, type, &HeardEvent::name);
}

QStringList DescriptionsAt(const QObject* object, QAccessible::Event type)
{
    return ReadAt(object, type, &HeardEvent::description);
}

}  // namespace HeardEvents

void RecordingBridge::notifyAccessibilityUpdate(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    HeardEvents::All().append({event->type(), event->object(),
                               iface ? iface->text(QAccessible::Name) : QString(),
                               iface ? iface->text(QAccessible::Description) : QString()});
}
