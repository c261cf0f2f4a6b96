// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassSheet.h"

#include "SheetPages.h"
#include "TeacherWords.h"

#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

namespace mokupita {

void printClassSheet(const ClassSheet& sheet, QPrinter& printer)
{
    QTextDocument document;
    prepareSheet(document);
    const QUrl chartName(QStringLiteral("sheet://chart.png"));
    document.addResource(QTextDocument::ImageResource, chartName, sheet.chart);

    QString html = QStringLiteral("<h2>") + TeacherWords::kSheetTitle.toHtmlEscaped() + QStringLiteral("</h2><p>");
    if (!sheet.className.isEmpty())
        html += TeacherWords::kClassOnSheetText.arg(sheet.className).toHtmlEscaped() + QStringLiteral("<br>");
    html += TeacherWords::kPeriodText.arg(sheet.period).toHtmlEscaped() + QStringLiteral("<br>");
    if (!sheet.pupilCount.isEmpty())
        html += sheet.pupilCount.toHtmlEscaped() + QStringLiteral("<br>");
    html += TeacherWords::kPrintedAtText.arg(sheet.printedAt).toHtmlEscaped() + QStringLiteral("<br>")
            + TeacherWords::kFolderText.arg(sheet.folder).toHtmlEscaped() + QStringLiteral("</p>");
    html += sheetTableHtml(sheet.tableHeaders, sheet.tableRows, sheet.tableNumberColumns);
    if (!sheet.missing.isEmpty())
        html +=
            QStringLiteral("<p>")
            + TeacherWords::kMissingOnSheetText.arg(sheet.missing.join(TeacherWords::kNameSeparator)).toHtmlEscaped()
            + QStringLiteral("</p>");
    html += QStringLiteral("<h3>") + TeacherWords::kChartCaption.toHtmlEscaped() + QStringLiteral("</h3>");
    if (!sheet.chart.isNull()) {
        // Half the picture's pixels wide: it is drawn at twice the size it
        // is printed, to stay sharp on paper.
        html += QStringLiteral("<p><img src=\"%1\" width=\"%2\"></p>")
                    .arg(chartName.toString())
                    .arg(sheet.chart.width() / 2);
    }
    html += QStringLiteral("<p>");
    for (const QString& share : sheet.shares)
        html += share.toHtmlEscaped() + QStringLiteral("<br>");
    html += QStringLiteral("</p><h3>") + TeacherWords::kMissedReadAs.toHtmlEscaped() + QStringLiteral("</h3>");
    html += QStringLiteral("<p>") + sheet.hardRule.toHtmlEscaped() + QStringLiteral("</p>");
    html += sheetTableHtml(sheet.missedHeaders, sheet.missedRows, sheet.missedNumberColumns);
    document.setHtml(html);
    printSheetPages(document, printer);
}

}  // namespace mokupita
