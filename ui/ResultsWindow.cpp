// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsWindow.h"

#include "DialogLook.h"
#include "ErrorGuard.h"
#include "Fonts.h"
#include "ReportPrinter.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>

#include <utility>

QString ReportBoxName()
{
    return QStringLiteral("けっか　の　ないよう");
}

ResultsWindow::ResultsWindow(PrinterSource openPrinter, QWidget* parent)
    : QDialog(parent, kDialogFrame), openPrinter(std::move(openPrinter))
{
    BuildControls();
    ConnectHandlers();
    CentreOnScreenOf(*this, parent);
}

void ResultsWindow::BuildControls()
{
    panel = LayOutDialog(*this, QStringLiteral("けっか"), {362, 344});

    reportEdit = new QPlainTextEdit(panel);
    reportEdit->setObjectName(QStringLiteral("Memo1"));
    reportEdit->setGeometry(24, 28, 317, 249);
    // The fixed-pitch face keeps the problem lines' columns under each other.
    reportEdit->setFont(PixelFont(kGothic, 19));
    reportEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reportEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reportEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the buttons, as in every other window; Enter still
    // starts a new line.
    reportEdit->setTabChangesFocus(true);
    // What a screen reader calls the box as the window opens; the pupil then
    // reads the report line by line with the arrow keys.
    reportEdit->setAccessibleName(ReportBoxName());

    printButton = new QPushButton(QStringLiteral("いんさつする"), panel);
    printButton->setObjectName(QStringLiteral("Button1"));
    printButton->setGeometry(56, 296, 89, 25);

    closeButton = new QPushButton(QStringLiteral("おわる"), panel);
    closeButton->setObjectName(QStringLiteral("Button2"));
    closeButton->setGeometry(200, 296, 81, 25);
}

void ResultsWindow::ConnectHandlers()
{
    connect(printButton, &QPushButton::clicked, this, [this] { Guarded(this, [this] { print(); }); });
    connect(closeButton, &QPushButton::clicked, this, [this] { Guarded(this, [this] { clearAndClose(); }); });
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

void ResultsWindow::SetReport(const QStringList& lines)
{
    // Every line ends with a line break, as lines added to the field one by one
    // do; so a report ending in an empty line keeps it (see ShownLines).
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    reportEdit->setPlainText(text);
}

QStringList ResultsWindow::ShownLines() const
{
    // The line the caret stands on after a final line break is not a line of
    // the text: an empty text field has no lines, "a" and "a\n" have one.
    QStringList lines = reportEdit->toPlainText().split(QLatin1Char('\n'));
    if (lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

void ResultsWindow::print()
{
    // The printer is opened before anything else: without one nothing
    // prints and the report stays as it is.
    const std::unique_ptr<QPrinter> printer = openPrinter();
    PrintLines(*printer, ShownLines(), reportEdit->font());
}

void ResultsWindow::clearAndClose()
{
    reportEdit->clear();
    close();
}
