// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit5.h"

#include "DialogLook.h"
#include "ErrorGuard.h"
#include "Fonts.h"
#include "ReportPrinter.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent)
    : QDialog(parent, kDialogFrame), OpenPrinter(OpenDefaultPrinter)
{
    BuildControls();
    ConnectHandlers();
    CentreOnScreenOf(*this, parent);
}

void TForm5::BuildControls()
{
    Panel1 = LayOutDialog(*this, QStringLiteral("けっか"), {362, 344});

    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setGeometry(24, 28, 317, 249);
    // The fixed-pitch face keeps the problem lines' columns under each other.
    Memo1->setFont(PixelFont(kGothic, 19));
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the buttons, as in every other window; Enter still
    // starts a new line.
    Memo1->setTabChangesFocus(true);

    Button1 = new QPushButton(QStringLiteral("いんさつする"), Panel1);
    Button1->setGeometry(56, 296, 89, 25);

    Button2 = new QPushButton(QStringLiteral("おわる"), Panel1);
    Button2->setGeometry(200, 296, 81, 25);
}

void TForm5::ConnectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded(this, [this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Guarded(this, [this] { Button2Click(); }); });
}

void TForm5::keyPressEvent(QKeyEvent* event)
{
    // QDialog takes Esc for Cancel and would close the window; what the
    // pupil typed into the report must not go with a stray key.
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm5::SetReport(const QStringList& lines)
{
    // Every line ends with a line break, as lines added to a memo one by one
    // do; so a report ending in an empty line keeps it (see MemoLines).
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    Memo1->setPlainText(text);
}

QStringList TForm5::MemoLines() const
{
    // The line the caret stands on after a final line break is not a line of
    // the text: an empty memo has no lines, "a" and "a\n" have one.
    QStringList lines = Memo1->toPlainText().split(QLatin1Char('\n'));
    if (lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

void TForm5::Button1Click()
{
    // The printer is opened before anything else: without one nothing
    // prints and the report stays as it is.
    const std::unique_ptr<QPrinter> printer = OpenPrinter();
    PrintLines(*printer, MemoLines(), Memo1->font());
}

void TForm5::Button2Click()
{
    Memo1->clear();
    close();
}

