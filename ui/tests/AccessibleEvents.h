// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The accessibility events the windows send, as a screen reader's bridge
// receives them. Off screen no platform accessibility is active, and Qt then
// calls no installed update handler; it still hands every event to the
// bridges that plugins provide. This bridge is built into the test
// (Q_IMPORT_PLUGIN(RecordingBridgePlugin) in the test's source) and keeps,
// for each event, its kind, its object and what the object read as when the
// event was sent.
#include <QAccessible>
#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QList>
#include <QPointer>
#include <QString>

namespace mokupita {

struct HeardEvent {
    QAccessible::Event type;
    QPointer<QObject> object;
    QString name;         // the object's accessible name as the event was sent
    QString description;  // and its accessible description
};

// The events heard since the last clear(), oldest first. Qt builds the
// bridge itself and hands it out nowhere, so the record lives here.
namespace HeardEvents {
QList<HeardEvent>& all();
void clear();
// What `object` was read as at each event of this kind about it.
QStringList namesAt(const QObject* object, QAccessible::Event type);
QStringList descriptionsAt(const QObject* object, QAccessible::Event type);
}  // namespace HeardEvents

class RecordingBridge : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override;
};

class RecordingBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "RecordingBridge.json")
public:
    // Qt keeps the bridges it is handed to the end and never deletes them;
    // the plugin, which Qt keeps as long, owns this one.
    QAccessibleBridge* create(const QString&) override { return &m_bridge; }

private:
    RecordingBridge m_bridge;
};

}  // namespace mokupita
