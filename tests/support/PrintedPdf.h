// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing into a PDF file and reading printed pages back: a PDF file, as
// the PDF printer writes it or as the capture queue keeps a job, taken apart
// with poppler's tools (pdfinfo, pdftotext), so that a test can say what
// stood on which page.
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace mokupita {

// One printed line as the PDF holds it, in points from the page's top-left.
struct PrintedLine {
    int page = 0;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    QString text;  // the line's words, one space between them
};

struct PrintedPdf {
    int pages = 0;
    double pageWidth = 0;
    double pageHeight = 0;
    QList<PrintedLine> lines;
};

// The first of the tools used here that is not installed; empty when all are.
inline QString missingPopplerTool()
{
    for (const char* tool : {"pdfinfo", "pdftotext", "pdffonts"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QString::fromLatin1(tool);
    return {};
}

// Runs one of poppler's tools; an empty result when it fails.
inline QString tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << program << arguments.join(u' ') << "failed:" << process.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pageCount(const QString& pdf)
{
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(tool(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The words of every page with their boxes, put back together into lines by
// their baseline: pdftotext's own reading order would split a problem line
// at its wide gap into two columns.
inline PrintedPdf readBack(const QString& pdf)
{
    PrintedPdf result;
    result.pages = pageCount(pdf);

    struct Word {
        int page;
        double left, top, right, bottom;
        QString text;
    };
    QList<Word> words;
    QXmlStreamReader xml(tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                            QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}));
    int page = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"page") {
            ++page;
            result.pageWidth = a.value(QStringLiteral("width")).toDouble();
            result.pageHeight = a.value(QStringLiteral("height")).toDouble();
        } else if (xml.name() == u"word") {
            Word word{page,
                      a.value(QStringLiteral("xMin")).toDouble(),
                      a.value(QStringLiteral("yMin")).toDouble(),
                      a.value(QStringLiteral("xMax")).toDouble(),
                      a.value(QStringLiteral("yMax")).toDouble(),
                      {}};
            word.text = xml.readElementText();
            words << word;
        }
    }
    if (xml.hasError())
        qWarning() << "pdftotext -bbox:" << xml.errorString();

    std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        if (a.page != b.page)
            return a.page < b.page;
        if (a.bottom != b.bottom)
            return a.bottom < b.bottom;
        return a.left < b.left;
    });
    for (const Word& word : words) {
        if (!result.lines.isEmpty() && result.lines.last().page == word.page
            && std::abs(result.lines.last().bottom - word.bottom) <= 0.5) {
            PrintedLine& line = result.lines.last();
            line.text += u' ' + word.text;
            line.right = word.right;
            continue;
        }
        result.lines << PrintedLine{word.page, word.left, word.top, word.right, word.bottom, word.text};
    }
    return result;
}

// Runs of spaces as one: how pdftotext gives a line's words back.
inline QString wordsOf(const QString& line)
{
    return line.simplified();
}

// The words of each line that is not blank, in order: what a PDF gives back
// of a report.
inline QStringList wordsOf(const QStringList& lines)
{
    QStringList result;
    for (const QString& line : lines)
        if (const QString words = wordsOf(line); !words.isEmpty())
            result << words;
    return result;
}

// The words of each printed line, in order.
inline QStringList wordsOf(const PrintedPdf& printed)
{
    QStringList result;
    for (const PrintedLine& line : printed.lines)
        result << wordsOf(line.text);
    return result;
}

// A printer that prints into a PDF file at `path`, A4 upright: the printer a
// test hands in, to read the pages back.
inline std::function<std::unique_ptr<QPrinter>()> pdfPrinterAt(const QString& path)
{
    return [path] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageOrientation(QPageLayout::Portrait);
        return printer;
    };
}

// The pages as pdftotext lays them out, page by page.
inline QString layoutText(const QString& pdf)
{
    return tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                              QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}

}  // namespace mokupita
