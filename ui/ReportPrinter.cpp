// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportPrinter.h"

#include "Words.h"
#include "errors/AppError.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBoundaryFinder>

namespace mokupita {

namespace {

// The report's size on paper, whatever size the memo shows it in.
constexpr int kPrintPointSize = 14;

// Cuts a line into pieces that each fit `width`. The report is a fixed-pitch
// table, not prose, so a piece may end at any character (never inside one:
// the cut falls on grapheme boundaries). A character wider than the page
// still gets a piece of its own, so the loop always moves on.
QStringList fitToWidth(const QString& line, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(line) <= width)
        return {line};

    QStringList pieces;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line);
    qsizetype start = 0;
    qsizetype fitEnd = 0;  // end of the longest piece from `start` known to fit
    for (qsizetype end = graphemes.toNextBoundary(); end != -1; end = graphemes.toNextBoundary()) {
        if (fitEnd > start && metrics.horizontalAdvance(line.mid(start, end - start)) > width) {
            pieces << line.mid(start, fitEnd - start);
            start = fitEnd;
        }
        fitEnd = end;
    }
    pieces << line.mid(start);
    return pieces;
}

}  // namespace

void printLines(QPrinter& printer, const QStringList& lines, const QFont& font)
{
    printer.setDocName(QString());
    // The printable area is the page less what the printer cannot reach; any
    // margin set up earlier would push the report away from its corner.
    printer.setFullPage(false);
    const QPageLayout layout = printer.pageLayout();
    printer.setPageMargins(layout.minimumMargins(), layout.units());

    QPainter painter;
    if (!painter.begin(&printer))
        throw AppError(Words::kPrinterNotValid.toStdString());

    QFont printFont(font);
    printFont.setPointSize(kPrintPointSize);
    painter.setFont(printFont);
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineHeight = metrics.lineSpacing();
    const int pageWidth = printer.width();
    const int pageHeight = printer.height();

    int top = 0;
    for (const QString& line : lines) {
        for (const QString& piece : fitToWidth(line, metrics, pageWidth)) {
            // A line must end two line heights above the bottom; the first
            // line of a page is printed whatever the page's size.
            if (top > 0 && top + lineHeight > pageHeight - 2 * lineHeight) {
                if (!printer.newPage())
                    throw AppError(Words::kPrinterNotValid.toStdString());
                top = 0;
            }
            painter.drawText(0, top + metrics.ascent(), piece);
            top += lineHeight;
        }
    }

    if (!painter.end())
        throw AppError(Words::kPrinterNotValid.toStdString());
}

QString desktopDefaultPrinterName()
{
    return QPrinterInfo::defaultPrinter().printerName();
}

DefaultPrinter::DefaultPrinter(NameSource desktopDefault) : m_desktopDefault(std::move(desktopDefault)) {}

std::unique_ptr<QPrinter> DefaultPrinter::open()
{
    // Only a print that found a default printer fixes the choice: after "no
    // default printer" the next print looks again.
    if (!m_remembered) {
        const QString name = m_desktopDefault();
        if (name.isEmpty())
            throw AppError(Words::kNoDefaultPrinter.toStdString());
        m_remembered = name;
    }

    const QPrinterInfo info = QPrinterInfo::printerInfo(*m_remembered);
    if (info.isNull())
        throw AppError(Words::kPrinterNotValid.toStdString());
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid() || printer->printerName() != *m_remembered)
        throw AppError(Words::kPrinterNotValid.toStdString());
    return printer;
}

}  // namespace mokupita
