// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleEvents.h"

#include <QStringList>

namespace mokupita {

namespace HeardEvents {

QList<HeardEvent>& all()
{
    static QList<HeardEvent> heard;
    return heard;
}

void clear()
{
    all().clear();
}

namespace {

QStringList readAt(const QObject* object, QAccessible::Event type, QString HeardEvent::*read)
{
    QStringList said;
    for (const HeardEvent& e : all())
        if (e.object == object && e.type == type)
            said << e.*read;
    return said;
}

}  // namespace

QStringList namesAt(const QObject* object, QAccessible::Event type)
{
    return readAt(object, type, &HeardEvent::name);
}

QStringList descriptionsAt(const QObject* object, QAccessible::Event type)
{
    return readAt(object, type, &HeardEvent::description);
}

}  // namespace HeardEvents

void RecordingBridge::notifyAccessibilityUpdate(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    HeardEvents::all().append({event->type(), event->object(), iface ? iface->text(QAccessible::Name) : QString(),
                               iface ? iface->text(QAccessible::Description) : QString()});
}

}  // namespace mokupita
