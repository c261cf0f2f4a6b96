// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowParts.h"

#include "CellOnFocus.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace mokupita {

QTableView* tableView(QAbstractItemModel* model, const char* name, const QString& readAs, QWidget* parent)
{
    auto* table = new QTableView(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(readAs);
    table->setModel(model);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    readCurrentCellOnFocus(table);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QLabel* caption(const QString& text, const char* name, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

}  // namespace mokupita
