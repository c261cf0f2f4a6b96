// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class sheet: the lesson shown, the table as it is sorted, who has not
// saved, the chart, the bars in words and the problems most often wrong, laid out over as many pages as it needs.
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class QPrinter;

namespace mokupita {

struct ClassSheet {
    QString folder;
    QString period;  // the lesson shown, or the whole folder
    QString printedAt;
    QStringList tableHeaders;
    QList<QStringList> tableRows;
    QImage chart;
    QStringList shares;
    QString hardRule;
    QStringList missedHeaders;
    QList<QStringList> missedRows;
    // The pupils known who did not save on the day shown.
    QStringList missing;
};

void printClassSheet(const ClassSheet& sheet, QPrinter& printer);

}  // namespace mokupita
