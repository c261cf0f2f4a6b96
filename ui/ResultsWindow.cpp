// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsWindow.h"

#include "DialogLook.h"
#include "ReportPrinter.h"
#include "Words.h"
#include "desktop/ErrorGuard.h"
#include "desktop/Fonts.h"
#include "desktop/ScreenCentring.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>

#include <utility>

namespace mokupita {

ResultsWindow::ResultsWindow(PrinterSource openPrinter, QWidget* parent)
    : QDialog(parent, kDialogFrame), m_openPrinter(std::move(openPrinter))
{
    buildControls();
    connectHandlers();
    centreOnScreenOf(*this, parent);
}

void ResultsWindow::buildControls()
{
    m_panel = layOutDialog(*this, Words::kResultsTitle, {362, 344});

    m_reportEdit = new QPlainTextEdit(m_panel);
    m_reportEdit->setObjectName(QStringLiteral("Memo1"));
    m_reportEdit->setGeometry(24, 28, 317, 249);
    // The fixed-pitch face keeps the problem lines' columns under each other.
    m_reportEdit->setFont(pixelFont(kGothic, 19));
    m_reportEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_reportEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_reportEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the buttons, as in every other window; Enter still
    // starts a new line.
    m_reportEdit->setTabChangesFocus(true);
    // What a screen reader calls the box as the window opens; the pupil then
    // reads the report line by line with the arrow keys.
    m_reportEdit->setAccessibleName(Words::kReportBoxName);

    m_printButton = new QPushButton(Words::kPrintButtonCaption, m_panel);
    m_printButton->setObjectName(QStringLiteral("Button1"));
    m_printButton->setGeometry(56, 296, 89, 25);

    m_closeButton = new QPushButton(Words::kCloseResultsCaption, m_panel);
    m_closeButton->setObjectName(QStringLiteral("Button2"));
    m_closeButton->setGeometry(200, 296, 81, 25);
}

void ResultsWindow::connectHandlers()
{
    connect(m_printButton, &QPushButton::clicked, this, [this] { guarded(this, [this] { print(); }); });
    connect(m_closeButton, &QPushButton::clicked, this, [this] { guarded(this, [this] { clearAndClose(); }); });
}

void ResultsWindow::keyPressEvent(QKeyEvent* event)
{
    // QDialog takes Esc for Cancel and would close the window; what the
    // pupil typed into the report must not go with a stray key.
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ResultsWindow::setReport(const QStringList& lines)
{
    // Every line ends with a line break, as lines added to the field one by one
    // do; so a report ending in an empty line keeps it (see shownLines).
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    // The report is filled while the window is hidden, right after the name
    // prompt has closed, when a screen reader has nothing focused yet. Orca
    // then takes the source of any text change as its focus, silently, and
    // says nothing when the field really gets the focus as the window opens.
    // A document filled beforehand and handed over whole sends no text change.
    auto* document = new QTextDocument(m_reportEdit);
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    document->setDefaultFont(m_reportEdit->font());
    document->setDocumentMargin(m_reportEdit->document()->documentMargin());
    document->setDefaultTextOption(m_reportEdit->document()->defaultTextOption());
    document->setPlainText(text);
    // The field deletes only the document it made itself, as it takes the
    // new one; a report handed to it before goes here, or every report would
    // stay until the program ends.
    QTextDocument* const before = m_reportEdit->document();
    const bool handedBefore = before->parent() == m_reportEdit;
    m_reportEdit->setDocument(document);
    if (handedBefore)
        delete before;
}

QStringList ResultsWindow::shownLines() const
{
    // The line the caret stands on after a final line break is not a line of
    // the text: an empty text field has no lines, "a" and "a\n" have one.
    QStringList lines = m_reportEdit->toPlainText().split(QLatin1Char('\n'));
    if (lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

void ResultsWindow::print()
{
    // The printer is opened before anything else: without one nothing
    // prints and the report stays as it is.
    const std::unique_ptr<QPrinter> printer = m_openPrinter();
    printLines(*printer, shownLines(), m_reportEdit->font());
}

void ResultsWindow::clearAndClose()
{
    m_reportEdit->clear();
    close();
}

}  // namespace mokupita
