// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class sheet: the table as it is sorted, the chart, the bars in words
// and the problems most often wrong, laid out over as many pages as it needs.
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class QPrinter;

namespace mokupita {

struct ClassSheet {
    QString folder;
    QString printedAt;
    QStringList tableHeaders;
    QList<QStringList> tableRows;
    QImage chart;
    QStringList shares;
    QStringList missedHeaders;
    QList<QStringList> missedRows;
};

void printClassSheet(const ClassSheet& sheet, QPrinter& printer);

}  // namespace mokupita
