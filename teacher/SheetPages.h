// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's printed sheets laid out on pages: a rich-text document
// broken into the printer's pages, each drawn with its number of the whole
// (「1 / 3」) at its foot, and the tables written so that their header row
// comes again at the top of every page they run onto.
#include <QList>
#include <QString>
#include <QStringList>

class QPrinter;
class QTextDocument;

namespace mokupita {

// A table of a sheet: the `numberColumns` hold numbers, aligned right as on
// the screen.
QString sheetTableHtml(const QStringList& headers, const QList<QStringList>& rows, const QList<int>& numberColumns);

// The sheet's document, in the sheets' font, ready for its HTML.
void prepareSheet(QTextDocument& document);

// Prints `document` on `printer`, one page after another, each with its
// number at its foot, within margins of at least 15 mm.
void printSheetPages(QTextDocument& document, QPrinter& printer);

}  // namespace mokupita
