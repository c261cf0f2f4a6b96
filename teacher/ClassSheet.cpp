// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassSheet.h"

#include "TeacherWords.h"
#include "desktop/Fonts.h"

#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

namespace mokupita {

namespace {

QString tableHtml(const QStringList& headers, const QList<QStringList>& rows)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><tr>");
    for (const QString& header : headers)
        html += QStringLiteral("<th>") + header.toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    for (const QStringList& row : rows) {
        html += QStringLiteral("<tr>");
        for (const QString& field : row)
            html += QStringLiteral("<td>") + field.toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

}  // namespace

void printClassSheet(const ClassSheet& sheet, QPrinter& printer)
{
    QTextDocument document;
    QFont font(kPGothic);
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    const QUrl chartName(QStringLiteral("sheet://chart.png"));
    document.addResource(QTextDocument::ImageResource, chartName, sheet.chart);

    QString html = QStringLiteral("<h2>") + TeacherWords::kSheetTitle.toHtmlEscaped() + QStringLiteral("</h2><p>")
                   + TeacherWords::kFolderText.arg(sheet.folder).toHtmlEscaped() + QStringLiteral("<br>")
                   + TeacherWords::kPeriodText.arg(sheet.period).toHtmlEscaped() + QStringLiteral("<br>")
                   + TeacherWords::kPrintedAtText.arg(sheet.printedAt).toHtmlEscaped() + QStringLiteral("</p>");
    html += tableHtml(sheet.tableHeaders, sheet.tableRows);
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
    html += tableHtml(sheet.missedHeaders, sheet.missedRows);
    document.setHtml(html);
    document.print(&printer);
}

}  // namespace mokupita
