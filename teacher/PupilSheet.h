// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One pupil's sheet, for a talk with the pupil's parents: every run with
// its date and figures, the rate lesson by lesson (in figures, and drawn),
// the divisors missed most, and every problem missed with what was entered
// and the right answer, laid out over as many pages as it needs.
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class QAbstractItemModel;
class QPrinter;

namespace mokupita {

// A table as a sheet prints it.
struct SheetTable {
    QStringList headers;
    QList<QStringList> rows;
    // The columns of numbers, aligned right as on the screen.
    QList<int> numberColumns;
};

// A model's headers and rows as shown, in its order.
SheetTable sheetTable(const QAbstractItemModel& model);

struct PupilSheet {
    QString name;
    QString className;  // empty when not known
    QString printedAt;
    int runCount = 0;
    SheetTable runs;
    SheetTable lessons;
    QImage trend;  // none when no chart could be made
    SheetTable divisors;
    SheetTable missed;
};

void printPupilSheet(const PupilSheet& sheet, QPrinter& printer);

}  // namespace mokupita
