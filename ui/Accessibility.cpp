// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include "EntryEdit.h"
#include "NumberDisplay.h"
#include "PracticeWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QString>

namespace mokupita {

namespace {

QString shownText(const QWidget* widget)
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
            return readAsNumber(widget()->accessibleName(), shownText(widget()));
        case QAccessible::Value:
            return shownText(widget());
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

// The dynamic property that marks a plain QLineEdit to be read as an entry
// of the program's own (readAsEntry).
constexpr char kReadAsEntry[] = "mokupitaReadAsEntry";

// A one-line entry as a screen reader reads it: Qt's own interface for
// QLineEdit, but for the runs of text attributes. Qt 6.4 reports each run as
// empty (from and to the offset asked for), and Orca, which reads an
// entry's text run by run, then reads an entry holding "12" as "1" and one
// holding "5" as nothing. Here the whole text is one run.
class EntryAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit EntryAccessible(QLineEdit* entry) : QAccessibleWidget(entry, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return entry()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !entry()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !entry()->hasSelectedText())
            return;
        *startOffset = entry()->selectionStart();
        *endOffset = entry()->selectionEnd();
    }
    int selectionCount() const override { return entry()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            entry()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            entry()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return entry()->cursorPosition(); }
    void setCursorPosition(int position) override { entry()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return entry()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(entry()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString shown = entry()->text();
        if (offset < 0 || offset >= shown.size())
            return QRect();
        // Where QLineEdit draws an unscrolled text: 2 pixels inside the
        // margins of its contents.
        const QFontMetrics metrics(entry()->font());
        const QRect contents = entry()->contentsRect().marginsRemoved(entry()->textMargins());
        const int x = contents.left() + 2 + metrics.horizontalAdvance(shown.left(offset));
        const int y = contents.top() + (contents.height() - metrics.height()) / 2;
        const QRect local(x, y, metrics.horizontalAdvance(shown.at(offset)), metrics.height());
        return QRect(entry()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return entry()->cursorPositionAt(entry()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int) override { entry()->setCursorPosition(startIndex); }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        entry()->setText(entry()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* entry() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* programAccessible(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The class names as the meta-objects give them, with the namespace.
    const auto is = [&className](const QMetaObject& type) { return className == QLatin1String(type.className()); };
    if (is(NumberField::staticMetaObject) || is(NumberLabel::staticMetaObject))
        return new ShownNumberAccessible(widget);
    // A plain top-level widget is exposed as a filler, and Orca takes the
    // window for the outermost frame it finds inside, which is never active:
    // it would drop every focus event of the window. Exposed as the window
    // it is, it is read as one.
    if (is(PracticeWindow::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (is(EntryEdit::staticMetaObject)
        || (className == QLatin1String("QLineEdit") && object->property(kReadAsEntry).toBool()))
        return new EntryAccessible(static_cast<QLineEdit*>(widget));
    return nullptr;
}

}  // namespace

void installAccessibleKinds()
{
    static const bool kInstalled = [] {
        QAccessible::installFactory(programAccessible);
        return true;
    }();
    (void)kInstalled;
}

void readAsEntry(QLineEdit* entry)
{
    installAccessibleKinds();
    entry->setProperty(kReadAsEntry, true);
}

void announceNameChange(QObject* object)
{
    QAccessibleEvent event(object, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void setDescriptionIfChanged(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

QString tallyReadAs(const QLabel* tally)
{
    return readAsNumber(tally->accessibleName(), tally->text());
}

}  // namespace mokupita
