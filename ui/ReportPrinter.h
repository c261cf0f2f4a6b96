// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing the results report: the desktop's default printer, kept for the
// whole run once it has been found, and the report's lines laid out on it.
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;

namespace mokupita {

// Prints `lines` on `printer` in `font`'s face at 14 points, one printed line
// per report line, from the top-left of the printable area. A line wider than
// the page continues on the next printed line; a new page starts when the
// next line would come within two line heights of the bottom. No lines still
// give one empty page. Throws AppError when the printer cannot be opened.
void printLines(QPrinter& printer, const QStringList& lines, const QFont& font);

// The name of the desktop's default printer as it is now; empty when there is
// none.
QString desktopDefaultPrinterName();

// The printer the report goes to: the desktop's default printer as it was at
// the first print that found one. Each instance remembers on its own: the
// program keeps one for its whole run, and a test starts from a fresh one.
class DefaultPrinter {
public:
    using NameSource = std::function<QString()>;

    explicit DefaultPrinter(NameSource desktopDefault = desktopDefaultPrinterName);

    // A printer bound to the remembered printer, no dialog. Throws AppError
    // when there is no default printer or the printer cannot be opened.
    std::unique_ptr<QPrinter> open();

private:
    NameSource m_desktopDefault;
    std::optional<QString> m_remembered;
};

// Where a print's printer comes from.
using PrinterSource = std::function<std::unique_ptr<QPrinter>()>;

}  // namespace mokupita
