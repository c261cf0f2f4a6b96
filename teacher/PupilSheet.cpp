// SPDX-License-Identifier: GPL-3.0-or-later
#include "PupilSheet.h"

#include "SheetPages.h"
#include "TeacherWords.h"

#include <QAbstractItemModel>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

namespace mokupita {

SheetTable sheetTable(const QAbstractItemModel& model)
{
    SheetTable table;
    for (int column = 0; column < model.columnCount(); ++column)
        table.headers << model.headerData(column, Qt::Horizontal).toString();
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList line;
        for (int column = 0; column < model.columnCount(); ++column)
            line << model.index(row, column).data().toString();
        table.rows << line;
    }
    if (model.rowCount() > 0)
        for (int column = 0; column < model.columnCount(); ++column)
            if (model.index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight)
                table.numberColumns << column;
    return table;
}

namespace {

QString tableHtml(const SheetTable& table)
{
    return sheetTableHtml(table.headers, table.rows, table.numberColumns);
}

QString heading3(const QString& text)
{
    return QStringLiteral("<h3>") + text.toHtmlEscaped() + QStringLiteral("</h3>");
}

}  // namespace

void printPupilSheet(const PupilSheet& sheet, QPrinter& printer)
{
    QTextDocument document;
    prepareSheet(document);
    const QUrl trendName(QStringLiteral("sheet://trend.png"));
    document.addResource(QTextDocument::ImageResource, trendName, sheet.trend);

    QString html = QStringLiteral("<h2>") + TeacherWords::kPupilSheetTitle.arg(sheet.name).toHtmlEscaped()
                   + QStringLiteral("</h2><p>");
    if (!sheet.className.isEmpty())
        html += TeacherWords::kClassOnSheetText.arg(sheet.className).toHtmlEscaped() + QStringLiteral("<br>");
    html += TeacherWords::kRunCountOnSheetText.arg(sheet.runCount).toHtmlEscaped() + QStringLiteral("<br>")
            + TeacherWords::kPrintedAtText.arg(sheet.printedAt).toHtmlEscaped() + QStringLiteral("</p>");
    html += heading3(TeacherWords::kPupilRunsReadAs) + tableHtml(sheet.runs);
    html += heading3(TeacherWords::kTrendChartCaption);
    if (!sheet.trend.isNull()) {
        // Drawn at twice the size it is printed, as the class's chart.
        html += QStringLiteral("<p><img src=\"%1\" width=\"%2\"></p>")
                    .arg(trendName.toString())
                    .arg(sheet.trend.width() / 2);
    }
    html += tableHtml(sheet.lessons);
    html += heading3(TeacherWords::kPupilDivisorsReadAs) + tableHtml(sheet.divisors);
    html += heading3(TeacherWords::kMissedOnSheetCaption);
    if (sheet.missed.rows.isEmpty())
        html += QStringLiteral("<p>") + TeacherWords::kNoneMissedText.toHtmlEscaped() + QStringLiteral("</p>");
    else
        html += tableHtml(sheet.missed);
    document.setHtml(html);
    printSheetPages(document, printer);
}

}  // namespace mokupita
