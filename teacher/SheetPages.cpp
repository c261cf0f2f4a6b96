// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetPages.h"

#include "TeacherWords.h"
#include "desktop/Fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QTextLayout>

#include <algorithm>

namespace mokupita {

namespace {

// The least room round the text of a page, whatever a printer could print
// closer to its edges.
constexpr qreal kMarginMillimetres = 15;
// Below the text of each page, beyond that, the room its number stands in.
constexpr qreal kFootMillimetres = 8;

// Millimetres in the layout's own units: the screen's pixels, which the
// layout scales to the printer's.
qreal layoutUnits(qreal millimetres)
{
    return millimetres / 25.4 * 96.0;
}

// The page the first line of `block` stands on, of pages `height` high: a
// line that does not fit at the foot of a page is moved down within its
// block, which itself still begins above.
int pageOf(const QTextDocument& document, const QTextBlock& block, qreal height)
{
    qreal top = document.documentLayout()->blockBoundingRect(block).top();
    if (block.layout() && block.layout()->lineCount() > 0)
        top += block.layout()->lineAt(0).y();
    return static_cast<int>(top / height);
}

// No heading is left alone at the foot of a page: one whose next block
// begins on a later page goes over to that page with it. Each move may push
// a later heading down in turn, so they are looked at again until none moves.
void keepHeadingsWithTheirText(QTextDocument& document, qreal pageHeight)
{
    for (int round = 0; round < 100; ++round) {
        bool moved = false;
        for (QTextBlock block = document.begin(); block.isValid() && !moved; block = block.next()) {
            const QTextBlockFormat format = block.blockFormat();
            if (format.headingLevel() == 0 || !block.next().isValid()
                || format.pageBreakPolicy().testFlag(QTextFormat::PageBreak_AlwaysBefore))
                continue;
            if (pageOf(document, block.next(), pageHeight) > pageOf(document, block, pageHeight)) {
                QTextBlockFormat before = format;
                before.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                QTextCursor(block).setBlockFormat(before);
                moved = true;
            }
        }
        if (!moved)
            return;
    }
}

}  // namespace

QString sheetTableHtml(const QStringList& headers, const QList<QStringList>& rows, const QList<int>& numberColumns)
{
    // The header row in <thead>: the layout repeats it on every page the
    // table runs onto, where a first row of <th> alone stays on the first.
    QString html =
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\"><thead><tr>");
    for (const QString& header : headers)
        html += QStringLiteral("<th>") + header.toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr></thead>");
    for (const QStringList& row : rows) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < row.size(); ++column)
            html += (numberColumns.contains(column) ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>"))
                    + row.at(column).toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

void prepareSheet(QTextDocument& document)
{
    QFont font(kPGothic);
    font.setPointSizeF(10);
    document.setDefaultFont(font);
}

void printSheetPages(QTextDocument& document, QPrinter& printer)
{
    QPainter painter(&printer);
    if (!painter.isActive())
        return;

    // Laid out for the printer itself, in its pixels: fonts, pictures and
    // the root frame's margins are scaled to its resolution by the layout.
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    layout->setPaintDevice(&printer);
    // The printer's own margins are outside its page already; the root
    // frame's add what they lack. Its top and bottom margins stand on every
    // page, and the bottom one holds the page's number.
    const QMarginsF printers = printer.pageLayout().margins(QPageLayout::Millimeter);
    const auto lacking = [](qreal millimetres) {
        return layoutUnits(std::max(0.0, kMarginMillimetres - millimetres));
    };
    const qreal foot = lacking(printers.bottom()) + layoutUnits(kFootMillimetres);
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setLeftMargin(lacking(printers.left()));
    frame.setRightMargin(lacking(printers.right()));
    frame.setTopMargin(lacking(printers.top()));
    frame.setBottomMargin(foot);
    document.rootFrame()->setFrameFormat(frame);
    const QSizeF page(printer.width(), printer.height());
    document.setPageSize(page);
    keepHeadingsWithTheirText(document, page.height());
    const int pages = document.pageCount();

    painter.setFont(document.defaultFont());
    const qreal footHeight = foot * printer.logicalDpiY() / 96.0;
    for (int index = 0; index < pages; ++index) {
        if (index > 0)
            printer.newPage();
        const QRectF view(0, index * page.height(), page.width(), page.height());
        // Above the foot alone: what stands at the very top of the next
        // page (a table's upper border) is not drawn at the foot of this one.
        const QRectF text(view.topLeft(), QSizeF(page.width(), page.height() - footHeight));
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(text);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = text;
        context.palette.setColor(QPalette::Text, Qt::black);
        layout->draw(&painter, context);
        painter.restore();
        // The page's number in the middle of its foot.
        const QRectF footRect(0, page.height() - footHeight, page.width(), footHeight);
        painter.drawText(footRect, Qt::AlignCenter, TeacherWords::kPageNumberText.arg(index + 1).arg(pages));
    }
}

}  // namespace mokupita
