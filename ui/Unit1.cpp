// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "Beep.h"
#include "ComputerName.h"
#include "CsvName.h"
#include "DialogLook.h"
#include "EntryEdit.h"
#include "EntryNumber.h"
#include "ErrorGuard.h"
#include "FileWriter.h"
#include "Fonts.h"
#include "MessageBoxes.h"
#include "NamePrompt.h"
#include "ResultsFile.h"
#include "ResultsReport.h"
#include "SaveDialog.h"
#include "ShowModal.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

TForm1* Form1 = nullptr;

QString PressStartMessage()
{
    return QStringLiteral("「れんしゅう　を　はじめる」を　おしてね。");
}

QString RunFullMessage()
{
    return QStringLiteral("５００もん　ぜんぶ　おわったよ。けっかを　ほぞん　したり　いんさつ　したり　できるよ。");
}

QString AnswerLine(int quotient, int remainder)
{
    return QStringLiteral("こたえは[ ") + QString::number(quotient) + QStringLiteral(" あまり ")
           + QString::number(remainder) + QStringLiteral(" ]です。");
}

namespace {

const QString kAnswerPlease = QStringLiteral("こたえを　いれてね。");

const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
// The desktop's colour for the text of a disabled control.
const QColor kGrayText(0x6D, 0x6D, 0x6D);

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    widget->setPalette(palette);
}

// Labels take the size of their text, as the designer's labels do; the given
// size is the least they take, so a face a little wider than the designer's
// never clips them.
void FitLabel(QLabel* label, const QRect& design)
{
    const QSize hint = label->sizeHint();
    label->setGeometry(design.x(), design.y(), std::max(design.width(), hint.width()),
                       std::max(design.height(), hint.height()));
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& design)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setProperty("designRect", design);
    return label;
}

void RefitLabel(QLabel* label)
{
    FitLabel(label, label->property("designRect").toRect());
}

// A field that only shows a number: disabled, so that the pupil cannot type
// into it, yet dark enough to read from a child's distance.
QLineEdit* MakeNumberField(QWidget* parent, const QRect& geometry, const QFont& font)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    edit->setFont(font);
    edit->setEnabled(false);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, kGrayText);
    edit->setPalette(palette);
    return edit;
}

// The widest text a field holds must show whole. The installed stand-in for
// the designer's face may draw digits wider than the field has room for;
// then the face is narrowed just enough, keeping its height.
void FitWidestText(QLineEdit* edit, const QString& widest)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // QLineEdit keeps 2 pixels free on either side of its text, and scrolls
    // the text as soon as the cursor after it reaches the last column.
    const int room = contents.width() - edit->textMargins().left() - edit->textMargins().right() - 4 - 1;
    const int needed = QFontMetrics(edit->font()).horizontalAdvance(widest);
    if (needed <= room || room <= 0)
        return;
    QFont narrowed = edit->font();
    narrowed.setStretch(100 * room / needed);
    edit->setFont(narrowed);
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, const QRect& geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    // Enter presses the focused button, as on the pupil's desktop; a plain
    // window's buttons ignore Enter otherwise.
    button->setAutoDefault(true);
    button->setAccessibleName(caption);
    return button;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), Clock(SystemTimeOfDay)
{
    BuildControls();
    SetFocusOrder();
    ConnectHandlers();
    Guarded(this, [this] { FormCreate(); });
}

void TForm1::BuildControls()
{
    setWindowTitle(QStringLiteral("もくぴた"));
    setFont(PixelFont(kPGothic, 12));
    setFixedSize(469, 223);
    // On the screen it is on, and every window it opens on the same one.
    CentreOnScreenOf(*this, this);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(0, 0, 469, 223);

    const QFont numberFont = PixelFont(kUIGothic, 48);

    Edit1 = MakeNumberField(Panel1, {4, 36, 57, 56}, numberFont);
    Edit1->setAccessibleName(QStringLiteral("わられるかず"));

    Label1 = MakeLabel(Panel1, QStringLiteral("÷"), {64, 44, 40, 40});
    Label1->setFont(PixelFont(kPGothic, 40));

    Edit2 = MakeNumberField(Panel1, {109, 36, 49, 56}, numberFont);
    Edit2->setAccessibleName(QStringLiteral("わるかず"));

    Label2 = MakeLabel(Panel1, QStringLiteral("="), {164, 40, 23, 45});
    Label2->setFont(PixelFont(kPGothic, 45));

    Edit3 = new EntryEdit(Panel1);
    Edit3->setGeometry(192, 36, 61, 56);
    Edit3->setFont(numberFont);
    SetTextColour(Edit3, QPalette::Text, kBlue);
    Edit3->setMaxLength(2);
    Edit3->setAccessibleName(QStringLiteral("こたえ"));

    Label7 = MakeLabel(Panel1, QStringLiteral("あまり"), {256, 72, 41, 16});
    Label7->setFont(PixelFont(kPGothic, 16));

    Edit4 = new EntryEdit(Panel1);
    Edit4->setGeometry(300, 44, 57, 48);
    Edit4->setFont(PixelFont(kPGothic, 40));
    SetTextColour(Edit4, QPalette::Text, kMaroon);
    Edit4->setMaxLength(2);
    Edit4->SetSelectOnEntry(false);
    Edit4->setAccessibleName(QStringLiteral("あまり"));

    // Two digits in the dividend and in the answers, one in the divisor.
    FitWidestText(Edit1, QStringLiteral("88"));
    FitWidestText(Edit2, QStringLiteral("8"));
    FitWidestText(Edit3, QStringLiteral("88"));
    FitWidestText(Edit4, QStringLiteral("88"));

    GroupBox1 = new QGroupBox(QStringLiteral("学習状況"), Panel1);
    GroupBox1->setGeometry(368, 16, 93, 89);

    const QFont tallyFont = PixelFont(kGothic, 19, true);
    Label3 = MakeLabel(GroupBox1, QStringLiteral("問題数："), {8, 24, 42, 12});
    Label5 = MakeLabel(GroupBox1, QStringLiteral("0"), {56, 24, 12, 19});
    Label5->setFont(tallyFont);
    SetTextColour(Label5, QPalette::WindowText, kRed);
    Label5->setAccessibleName(QStringLiteral("もんだいすう"));
    Label4 = MakeLabel(GroupBox1, QStringLiteral("正解数："), {8, 52, 42, 12});
    Label6 = MakeLabel(GroupBox1, QStringLiteral("0"), {56, 51, 12, 19});
    Label6->setFont(tallyFont);
    SetTextColour(Label6, QPalette::WindowText, kRed);
    Label6->setAccessibleName(QStringLiteral("せいかいすう"));
    for (QLabel* label : {Label1, Label2, Label7, Label3, Label5, Label4, Label6})
        RefitLabel(label);

    // The line buffer of the results file; never shown.
    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setGeometry(32, 92, 49, 41);
    Memo1->setFont(PixelFont(kPGothic, 19));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->hide();

    Panel2 = new QFrame(Panel1);
    // A lowered outer bevel around a raised inner one: an etched frame.
    Panel2->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel2->setLineWidth(1);
    Panel2->setMidLineWidth(0);
    Panel2->setGeometry(1, 132, 467, 90);

    Button1 = MakeButton(Panel2, QStringLiteral("れんしゅう　を　はじめる"), {20, 16, 149, 25});
    Button4 = MakeButton(Panel2, QStringLiteral("こたえ　あわせ"), {177, 16, 114, 25});
    Button5 = MakeButton(Panel2, QStringLiteral("ほぞん"), {300, 16, 75, 25});
    Button3 = MakeButton(Panel2, QStringLiteral("はじめから　やりなおす"), {20, 52, 149, 25});
    Button6 = MakeButton(Panel2, QStringLiteral("いんさつ"), {300, 52, 75, 25});
    Button2 = MakeButton(Panel2, QStringLiteral("おわる"), {384, 52, 75, 25});

    // SaveDialog1 is built at the first save: Qt's file dialog costs more to
    // build than the rest of the window, and most runs are never saved.
}

void TForm1::SetFocusOrder()
{
    // The panel's own order, with the bottom panel's buttons in its place;
    // the disabled and hidden controls in it are skipped by Tab.
    QWidget* const order[] = {Edit1,   Edit2,   Edit3,   Button1, Button2, Button3,
                              Button5, Button4, Button6, Memo1,   Edit4};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void TForm1::ConnectHandlers()
{
    const auto guarded = [this](void (TForm1::*handler)()) {
        return [this, handler] { Guarded(this, [this, handler] { (this->*handler)(); }); };
    };
    connect(Button1, &QPushButton::clicked, this, guarded(&TForm1::Button1Click));
    connect(Button2, &QPushButton::clicked, this, guarded(&TForm1::Button2Click));
    connect(Button3, &QPushButton::clicked, this, guarded(&TForm1::Button3Click));
    connect(Button4, &QPushButton::clicked, this, guarded(&TForm1::Button4Click));
    connect(Button5, &QPushButton::clicked, this, guarded(&TForm1::Button5Click));
    connect(Button6, &QPushButton::clicked, this, guarded(&TForm1::Button6Click));
    Edit3->SetKeyPressHandler([this](QChar& key) { Guarded(this, [this, &key] { Edit3KeyPress(key); }); });
    Edit4->SetKeyPressHandler([this](QChar& key) { Guarded(this, [this, &key] { Edit4KeyPress(key); }); });
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window coming back from the task bar is not shown anew.
    if (!event->spontaneous())
        Guarded(this, [this] { FormShow(); });
}

void TForm1::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit Closed();
}

void TForm1::FormCreate()
{
    Shokika();
}

void TForm1::FormShow()
{
    Button1->setFocus();
}

void TForm1::Shokika()
{
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Edit4->clear();
    Reset();
}

void TForm1::Renshu()
{
    const auto drawn = DrawNext();
    if (!drawn) {
        // No 501st problem: the run stays as it is until the pupil starts over.
        Edit1->clear();
        Edit2->clear();
        Edit3->clear();
        Edit4->clear();
        ShowTallies();
        ShowMessage(this, RunFullMessage());
        return;
    }
    Edit1->setText(QString::number(drawn->Dividend));
    Edit2->setText(QString::number(drawn->Divisor));
    ShowTallies();
    Edit3->setFocus();
}

bool TForm1::Kaicheck()
{
    return Judge();
}

void TForm1::ShowTallies()
{
    Label5->setText(QString::number(ProblemNo));
    RefitLabel(Label5);
    Label6->setText(QString::number(CorrectCount));
    RefitLabel(Label6);
}

void TForm1::Button1Click()
{
    Reseed(Clock());
    Renshu();
}

void TForm1::Button2Click()
{
    if (ConfirmQuit(this))
        close();
}

void TForm1::Button3Click()
{
    Shokika();
}

void TForm1::Button4Click()
{
    // Without a problem on screen there is nothing to judge: before the first
    // one, after a start over, and once the run is full.
    if (!HasCurrentProblem()) {
        ShowMessage(this, RunIsFull() ? RunFullMessage() : PressStartMessage());
        return;
    }
    const auto quotient = QuotientEntry(Edit3->text().toStdString());
    if (!quotient) {
        SystemBeep();
        Edit3->clear();
        return;
    }
    StoreQuotient(*quotient);
    const std::string remainderText = Edit4->text().toStdString();
    const auto remainder = RemainderEntry(remainderText);
    if (!remainder)
        throw AppError(NotAWholeNumberMessage(remainderText));
    StoreRemainder(*remainder);

    if (Kaicheck()) {
        ShowModal(*Form3);
        CountRightAnswer();
    } else {
        const TProblem& problem = Problems[static_cast<std::size_t>(ProblemNo)];
        Form4->SetAnswerLine(AnswerLine(problem.Quotient, problem.Remainder));
        ShowModal(*Form4);
    }
    Edit3->clear();
    Edit4->clear();
    Renshu();
}

void TForm1::Button5Click()
{
    if (!SaveDialog1)
        SaveDialog1 = new SaveDialog(this);
    if (ShowModal(*SaveDialog1) != QDialog::Accepted)
        return;
    const QString chosen = SaveDialog1->selectedFiles().value(0);
    // The dialog offers the name as chosen, not as written, next time.
    SaveDialog1->selectFile(chosen);

    const std::vector<std::string> lines = ResultsFileLines();
    const QString target = QString::fromStdString(WithCsvExtension(chosen.toStdString()));
    // The dialog asked about the name chosen; a different file written in its
    // place is asked about on its own.
    if (target != chosen && QFileInfo::exists(target) && !ConfirmReplace(this, SaveDialog1->windowTitle(), target))
        return;
    WriteWholeFile(target, QByteArray::fromStdString(ResultsFileBytes(lines)));
}

void TForm1::Button6Click()
{
    Form5->Memo1->clear();
    const QString name = AskPupilName(this, QString::fromStdString(ComputerName()));
    // The rate takes the desktop's decimal separator, as Qt reads the locale.
    const std::string decimalSeparator = QLocale().decimalPoint().toStdString();
    QStringList report;
    for (const std::string& line : ReportLines(name.toStdString(), decimalSeparator))
        report << QString::fromStdString(line);
    Form5->SetReport(report);
    ShowModal(*Form5);
}

void TForm1::Edit3KeyPress(QChar& key)
{
    if (key != QChar(EntryEdit::kEnter))
        return;
    if (Edit3->text().isEmpty()) {
        ShowMessage(this, kAnswerPlease);
        return;
    }
    key = QChar();
    Edit4->setFocus();
}

void TForm1::Edit4KeyPress(QChar& key)
{
    if (key != QChar(EntryEdit::kEnter))
        return;
    // It is the quotient that must not be empty; an empty remainder counts as 0.
    if (Edit3->text().isEmpty()) {
        ShowMessage(this, kAnswerPlease);
        return;
    }
    key = QChar();
    Button4->click();
}
