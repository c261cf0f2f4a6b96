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
    // The class: the name of the folder opened (of each, when more).
    QString className;
    QString period;  // the lesson shown, or the whole folder
    // The pupils, as the window counts them for the period.
    QString pupilCount;
    QString printedAt;
    QStringList tableHeaders;
    QList<QStringList> tableRows;
    // The columns of numbers, aligned right as on the screen.
    QList<int> tableNumberColumns;
    QImage chart;
    QStringList shares;
    QString hardRule;
    QStringList missedHeaders;
    QList<QStringList> missedRows;
    QList<int> missedNumberColumns;
    // The pupils known who did not save on the day shown.
    QStringList missing;
};

void printClassSheet(const ClassSheet& sheet, QPrinter& printer);

}  // namespace mokupita
