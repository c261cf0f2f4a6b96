// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include "NumberDisplay.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QString>

namespace {

QString ShownText(const QWidget* widget)
{
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        return field->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    return QString();
}

// A control that shows a number, read as static text: its name is what it
// shows followed by the number, its value the number alone. The number goes
// into the name because that is what screen readers read of static text;
// an AT-SPI value is a number only, and would read an empty field as 0.
class ShownNumberAccessible : public QAccessibleWidget {
public:
    explicit ShownNumberAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return ReadAsNumber(widget()->accessibleName(), ShownText(widget()));
        case QAccessible::Value:
            return ShownText(widget());
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The field is disabled only so that nobody types into it; it is not
    // unavailable to the pupil, and is not read as such.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.disabled = false;
        return state;
    }
};

QAccessibleInterface* ProgramAccessible(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("NumberField") || className == QLatin1String("NumberLabel"))
        return new ShownNumberAccessible(widget);
    // A plain top-level widget is exposed as a filler, and Orca takes the
    // window for the outermost frame it finds inside, which is never active:
    // it would drop every focus event of the window. Exposed as the window
    // it is, it is read as one.
    if (className == QLatin1String("PracticeWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

}  // namespace

void InstallAccessibleKinds()
{
    static const bool installed = [] {
        QAccessible::installFactory(ProgramAccessible);
        return true;
    }();
    (void)installed;
}

void AnnounceNameChange(QObject* object)
{
    QAccessibleEvent event(object, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
