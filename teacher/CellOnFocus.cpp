// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellOnFocus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QFocusEvent>
#include <QTimer>

namespace mokupita {

namespace {

class CellOnFocus : public QObject {
public:
    explicit CellOnFocus(QAbstractItemView* view) : QObject(view), m_view(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_view && event->type() == QEvent::FocusIn
            && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            // After the report of the view that follows this event.
            QTimer::singleShot(0, this, &CellOnFocus::tellCurrentCell);
        return false;
    }

private:
    void tellCurrentCell()
    {
        if (!m_view->hasFocus() || !QAccessible::isActive())
            return;
        const QModelIndex current = m_view->currentIndex();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(m_view);
        QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
        QAccessibleInterface* cell =
            cells && current.isValid() ? cells->cellAt(current.row(), current.column()) : nullptr;
        if (!cell)
            return;
        QAccessibleEvent focus(m_view, QAccessible::Focus);
        focus.setChild(table->indexOfChild(cell));
        QAccessible::updateAccessibility(&focus);
    }

    QAbstractItemView* m_view;  // this filter's parent
};

}  // namespace

void readCurrentCellOnFocus(QAbstractItemView* view)
{
    view->installEventFilter(new CellOnFocus(view));
}

}  // namespace mokupita
