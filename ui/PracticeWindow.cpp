// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeWindow.h"

#include "Accessibility.h"
#include "AppError.h"
#include "ComputerName.h"
#include "CsvName.h"
#include "DialogLook.h"
#include "Drill.h"
#include "EntryEdit.h"
#include "ErrorGuard.h"
#include "FileWriter.h"
#include "FirstPaint.h"
#include "Fonts.h"
#include "MessageBoxes.h"
#include "NamePrompt.h"
#include "NumberDisplay.h"
#include "PracticeDialogs.h"
#include "ResultsFile.h"
#include "ResultsReport.h"
#include "ResultsWindow.h"
#include "RightAnswerDialog.h"
#include "SaveDialog.h"
#include "ShowModal.h"
#include "WrongAnswerDialog.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWindow>

#include <algorithm>
#include <utility>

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

QString AnswerPleaseMessage()
{
    return QStringLiteral("こたえを　いれてね。");
}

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

template <typename Label>
Label* PlaceLabel(Label* label, const char* designId, const QRect& design)
{
    label->setObjectName(QLatin1String(designId));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setProperty("designRect", design);
    // Placed at its design size until the faces are fitted: a label never
    // placed is sized to its text by Qt as it is shown, before the window
    // reaches the screen.
    label->setGeometry(design);
    return label;
}

QLabel* MakeLabel(QWidget* parent, const char* designId, const QString& text, const QRect& design)
{
    return PlaceLabel(new QLabel(text, parent), designId, design);
}

// A tally: a number in red, from 0.
NumberLabel* MakeTally(QWidget* parent, const char* designId, const QRect& design, const QFont& font)
{
    auto* label = PlaceLabel(new NumberLabel(0, parent), designId, design);
    label->setFont(font);
    SetTextColour(label, QPalette::WindowText, kRed);
    return label;
}

// A problem as a screen reader says it: "23 わる 5".
QString ProblemReadAs(int dividend, int divisor)
{
    return QStringLiteral("%1 わる %2").arg(dividend).arg(divisor);
}

// A tally as a screen reader says it: "もんだいすう 3".
QString TallyReadAs(const QLabel* tally)
{
    return ReadAsNumber(tally->accessibleName(), tally->text());
}

// Qt tells a screen reader of every description set, changed or not.
void SetAccessibleDescription(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

void RefitLabel(QLabel* label)
{
    FitLabel(label, label->property("designRect").toRect());
}

// A field that only shows a number: disabled, so that the pupil cannot type
// into it, yet dark enough to read from a child's distance.
NumberField* MakeNumberField(QWidget* parent, const char* designId, const QRect& geometry, const QFont& font)
{
    auto* edit = new NumberField(parent);
    edit->setObjectName(QLatin1String(designId));
    edit->setGeometry(geometry);
    edit->setFont(font);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, kGrayText);
    edit->setPalette(palette);
    return edit;
}

// The widest text a field holds must show whole. The installed stand-in for
// the designer's face may draw digits wider than the field has room for;
// then the face is narrowed just enough, keeping its height. The face the
// field needs, which is its own when the text fits.
QFont FaceForWidestText(const QLineEdit* edit, const QString& widest)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // QLineEdit keeps 2 pixels free on either side of its text, and scrolls
    // the text as soon as the cursor after it reaches the last column.
    const int room = contents.width() - edit->textMargins().left() - edit->textMargins().right() - 4 - 1;
    const int needed = QFontMetrics(edit->font()).horizontalAdvance(widest);
    QFont face = edit->font();
    if (needed > room && room > 0)
        face.setStretch(100 * room / needed);
    return face;
}

void FitWidestText(QLineEdit* edit, const QString& widest)
{
    const QFont face = FaceForWidestText(edit, widest);
    if (face != edit->font())
        edit->setFont(face);
}

QPushButton* MakeButton(QWidget* parent, const char* designId, const QString& caption, const QRect& geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(designId));
    button->setGeometry(geometry);
    // Enter presses the focused button, as on the pupil's desktop; a plain
    // window's buttons ignore Enter otherwise.
    button->setAutoDefault(true);
    button->setAccessibleName(caption);
    return button;
}

// An answer entry: at most two characters, in its colour.
EntryEdit* MakeEntry(QWidget* parent, const char* designId, const QRect& geometry, const QFont& font,
                     const QColor& colour)
{
    auto* edit = new EntryEdit(parent);
    edit->setObjectName(QLatin1String(designId));
    edit->setGeometry(geometry);
    edit->setFont(font);
    SetTextColour(edit, QPalette::Text, colour);
    edit->setMaxLength(2);
    return edit;
}

}  // namespace

PracticeWindow::PracticeWindow(Drill& run, PracticeDialogs& dialogs, std::function<void()> beep, QWidget* parent)
    : QWidget(parent), run(run), dialogs(dialogs), beep(std::move(beep))
{
    // Before any control is built: the window itself is read as a window.
    InstallAccessibleKinds();
    BuildControls();
    SetFocusOrder();
    ConnectHandlers();
    Guarded(this, [this] { startOver(); });
}

void PracticeWindow::BuildControls()
{
    setWindowTitle(QStringLiteral("もくぴた"));
    setFont(PixelFont(kPGothic, 12));
    setFixedSize(469, 223);
    // On the screen it is on, and every window it opens on the same one.
    CentreOnScreenOf(*this, this);

    panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setGeometry(0, 0, 469, 223);

    const QFont numberFont = PixelFont(kUIGothic, 48);

    dividendField = MakeNumberField(panel, "Edit1", {4, 36, 57, 56}, numberFont);
    dividendField->setAccessibleName(QStringLiteral("わられるかず"));

    divideSign = MakeLabel(panel, "Label1", QStringLiteral("÷"), {64, 44, 40, 40});
    divideSign->setFont(PixelFont(kPGothic, 40));

    divisorField = MakeNumberField(panel, "Edit2", {109, 36, 49, 56}, numberFont);
    divisorField->setAccessibleName(QStringLiteral("わるかず"));

    equalsSign = MakeLabel(panel, "Label2", QStringLiteral("="), {164, 40, 23, 45});
    equalsSign->setFont(PixelFont(kPGothic, 45));

    quotientEdit = MakeEntry(panel, "Edit3", {192, 36, 61, 56}, numberFont, kBlue);
    quotientEdit->setAccessibleName(QStringLiteral("こたえ"));

    remainderWord = MakeLabel(panel, "Label7", QStringLiteral("あまり"), {256, 72, 41, 16});
    remainderWord->setFont(PixelFont(kPGothic, 16));

    remainderEdit = MakeEntry(panel, "Edit4", {300, 44, 57, 48}, PixelFont(kPGothic, 40), kMaroon);
    remainderEdit->SetSelectOnEntry(false);
    remainderEdit->setAccessibleName(QStringLiteral("あまり"));

    tallyBox = new QGroupBox(QStringLiteral("学習状況"), panel);
    tallyBox->setObjectName(QStringLiteral("GroupBox1"));
    tallyBox->setGeometry(368, 16, 93, 89);

    const QFont tallyFont = PixelFont(kGothic, 19, true);
    problemCountCaption = MakeLabel(tallyBox, "Label3", QStringLiteral("問題数："), {8, 24, 42, 12});
    problemCountLabel = MakeTally(tallyBox, "Label5", {56, 24, 12, 19}, tallyFont);
    problemCountLabel->setAccessibleName(QStringLiteral("もんだいすう"));
    rightCountCaption = MakeLabel(tallyBox, "Label4", QStringLiteral("正解数："), {8, 52, 42, 12});
    rightCountLabel = MakeTally(tallyBox, "Label6", {56, 51, 12, 19}, tallyFont);
    rightCountLabel->setAccessibleName(QStringLiteral("せいかいすう"));

    buttonPanel = new QFrame(panel);
    buttonPanel->setObjectName(QStringLiteral("Panel2"));
    // A lowered outer bevel around a raised inner one: an etched frame.
    buttonPanel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    buttonPanel->setLineWidth(1);
    buttonPanel->setMidLineWidth(0);
    buttonPanel->setGeometry(1, 132, 467, 90);

    startButton = MakeButton(buttonPanel, "Button1", QStringLiteral("れんしゅう　を　はじめる"), {20, 16, 149, 25});
    checkButton = MakeButton(buttonPanel, "Button4", QStringLiteral("こたえ　あわせ"), {177, 16, 114, 25});
    saveButton = MakeButton(buttonPanel, "Button5", QStringLiteral("ほぞん"), {300, 16, 75, 25});
    startOverButton = MakeButton(buttonPanel, "Button3", QStringLiteral("はじめから　やりなおす"), {20, 52, 149, 25});
    resultsButton = MakeButton(buttonPanel, "Button6", QStringLiteral("いんさつ"), {300, 52, 75, 25});
    quitButton = MakeButton(buttonPanel, "Button2", QStringLiteral("おわる"), {384, 52, 75, 25});

    // The save dialog is built at the first save: Qt's file dialog costs more
    // to build than the rest of the window, and most runs are never saved.
    // The labels take their sizes from the faces once the window is exposed
    // (FitLabelsToFaces), the fields their faces once something is to be
    // drawn in them (FitFieldsToFaces).
}

void PracticeWindow::FitLabelsToFaces()
{
    labelsFitted = true;
    const std::initializer_list<QLabel*> labels{divideSign,        equalsSign,        remainderWord, problemCountCaption,
                                                problemCountLabel, rightCountCaption, rightCountLabel};
    for (QLabel* label : labels)
        RefitLabel(label);
}

// Two digits in the dividend and in the answers, one in the divisor.
void PracticeWindow::FitFieldsToFaces()
{
    if (fieldsFitted)
        return;
    fieldsFitted = true;
    FitWidestText(dividendField, QStringLiteral("88"));
    FitWidestText(divisorField, QStringLiteral("8"));
    FitWidestText(quotientEdit, QStringLiteral("88"));
    FitWidestText(remainderEdit, QStringLiteral("88"));
}

void PracticeWindow::LoadFieldFaces()
{
    if (fieldsFitted)
        return;
    // Measuring once loads a face; the fields then find it loaded.
    for (const auto& [field, widest] : {std::pair<QLineEdit*, QString>{dividendField, QStringLiteral("88")},
                                        {divisorField, QStringLiteral("8")},
                                        {quotientEdit, QStringLiteral("88")},
                                        {remainderEdit, QStringLiteral("88")}})
        QFontMetrics(FaceForWidestText(field, widest)).height();
}

void PracticeWindow::SetFocusOrder()
{
    // The panel's own order, with the bottom panel's buttons in its place;
    // the disabled controls in it are skipped by Tab, so Tab leads from the
    // quotient to the start button, not to the remainder.
    QWidget* const order[] = {dividendField,   divisorField, quotientEdit, startButton,  quitButton,
                              startOverButton, saveButton,   checkButton,  resultsButton, remainderEdit};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void PracticeWindow::ConnectHandlers()
{
    const auto guarded = [this](void (PracticeWindow::*handler)()) {
        return [this, handler] { Guarded(this, [this, handler] { (this->*handler)(); }); };
    };
    connect(startButton, &QPushButton::clicked, this, guarded(&PracticeWindow::start));
    connect(quitButton, &QPushButton::clicked, this, guarded(&PracticeWindow::quit));
    connect(startOverButton, &QPushButton::clicked, this, guarded(&PracticeWindow::startOver));
    connect(checkButton, &QPushButton::clicked, this, guarded(&PracticeWindow::checkAnswer));
    connect(saveButton, &QPushButton::clicked, this, guarded(&PracticeWindow::saveResults));
    connect(resultsButton, &QPushButton::clicked, this, guarded(&PracticeWindow::showResults));
    quotientEdit->SetKeyPressHandler(
        [this](QChar& key) { Guarded(this, [this, &key] { quotientKeyPress(key); }); });
    remainderEdit->SetKeyPressHandler(
        [this](QChar& key) { Guarded(this, [this, &key] { remainderKeyPress(key); }); });

    // An empty field that has no cursor looks the same in either face, so
    // the narrowed faces (two more faces to load) wait until a field is to
    // show text or a cursor: a text set or typed, or an entry focused. They
    // are loaded right after the window's first picture, so that the first
    // problem does not wait for them.
    for (QLineEdit* field : {static_cast<QLineEdit*>(dividendField), static_cast<QLineEdit*>(divisorField),
                             static_cast<QLineEdit*>(quotientEdit), static_cast<QLineEdit*>(remainderEdit)})
        connect(field, &QLineEdit::textChanged, this, [this] { FitFieldsToFaces(); });
    quotientEdit->installEventFilter(this);
    remainderEdit->installEventFilter(this);
    RunAfterFirstPaint(*this, [this] { LoadFieldFaces(); });
}

void PracticeWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Measuring the text loads the faces of the labels and the narrowed
    // faces of the fields, which is most of what the window costs to build.
    // Done while the window is being shown, that would hold it back from the
    // screen; done when it is first exposed, it comes right before its first
    // picture, which is the first time they are needed, as in any Qt window.
    if (!labelsFitted && windowHandle())
        windowHandle()->installEventFilter(this);
    // A window coming back from the task bar is not shown anew.
    if (!event->spontaneous())
        startButton->setFocus();
}

bool PracticeWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Before the window itself takes the event and paints what it exposes.
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        if (!labelsFitted)
            FitLabelsToFaces();
    }
    // Before the entry draws its cursor.
    if (event->type() == QEvent::FocusIn && (watched == quotientEdit || watched == remainderEdit))
        FitFieldsToFaces();
    return QWidget::eventFilter(watched, event);
}

void PracticeWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void PracticeWindow::ShowNextProblem()
{
    const auto drawn = run.DrawNext();
    if (!drawn) {
        // No 501st problem: the run stays as it is until the pupil starts over.
        ShowNoProblem();
        ShowTallies();
        ShowMessage(this, RunFullMessage());
        return;
    }
    dividendField->ShowNumber(drawn->dividend);
    divisorField->ShowNumber(drawn->divisor);
    ShowTallies();
    // The focus lands in the quotient entry with every new problem, and a
    // screen reader reads the entry's description as it lands: there the
    // pupil hears the problem and the tallies without leaving the entry.
    // Orca reads neither a label whose text changes nor an announcement.
    SetAccessibleDescription(quotientEdit, ProblemReadAs(drawn->dividend, drawn->divisor) + QStringLiteral("、")
                                               + TallyReadAs(problemCountLabel) + QStringLiteral("、")
                                               + TallyReadAs(rightCountLabel));
    quotientEdit->setFocus();
}

void PracticeWindow::ShowNoProblem()
{
    dividendField->ShowNothing();
    divisorField->ShowNothing();
    SetAccessibleDescription(quotientEdit, QString());
    quotientEdit->clear();
    remainderEdit->clear();
}

void PracticeWindow::ShowTallies()
{
    problemCountLabel->ShowNumber(run.ShownNumber());
    RefitLabel(problemCountLabel);
    rightCountLabel->ShowNumber(run.RightCount());
    RefitLabel(rightCountLabel);
}

void PracticeWindow::start()
{
    run.Reseed();
    ShowNextProblem();
}

void PracticeWindow::quit()
{
    if (ConfirmQuit(this))
        close();
}

void PracticeWindow::startOver()
{
    ShowNoProblem();
    // The tallies keep their numbers until the next problem is drawn.
    run.Reset();
}

void PracticeWindow::checkAnswer()
{
    using Kind = CheckOutcome::Kind;
    const CheckOutcome outcome =
        run.CheckAnswer(quotientEdit->text().toStdString(), remainderEdit->text().toStdString());
    switch (outcome.kind) {
    case Kind::NothingShown:
        ShowMessage(this, PressStartMessage());
        return;
    case Kind::RunFull:
        ShowMessage(this, RunFullMessage());
        return;
    case Kind::QuotientRefused:
        beep();
        quotientEdit->clear();
        return;
    case Kind::RemainderNotANumber:
        throw AppError(outcome.message);
    case Kind::Right:
        ShowModal(dialogs.RightAnswer());
        // The answer counts once the pupil has closed the ring, so the tally
        // behind it still shows the count before.
        run.CountRightAnswer();
        break;
    case Kind::Wrong:
        dialogs.WrongAnswer().SetAnswerLine(AnswerLine(outcome.quotient, outcome.remainder));
        ShowModal(dialogs.WrongAnswer());
        break;
    }
    quotientEdit->clear();
    remainderEdit->clear();
    ShowNextProblem();
}

void PracticeWindow::saveResults()
{
    if (!saveDialog)
        saveDialog = new SaveDialog(this);
    if (ShowModal(*saveDialog) != QDialog::Accepted)
        return;
    const QString chosen = saveDialog->selectedFiles().value(0);
    // The dialog offers the name as chosen, not as written, next time.
    saveDialog->selectFile(chosen);

    const std::vector<std::string> lines = ResultsFileLines(run);
    const QString target = QString::fromStdString(WithCsvExtension(chosen.toStdString()));
    // The dialog asked about the name chosen; a different file written in its
    // place is asked about on its own.
    if (target != chosen && QFileInfo::exists(target) && !ConfirmReplace(this, saveDialog->windowTitle(), target))
        return;
    WriteWholeFile(target, QByteArray::fromStdString(ResultsFileBytes(lines)));
}

void PracticeWindow::showResults()
{
    const QString name = AskPupilName(this, QString::fromStdString(ComputerName()));
    // The rate takes the desktop's decimal separator, as Qt reads the locale.
    const std::string decimalSeparator = QLocale().decimalPoint().toStdString();
    QStringList report;
    for (const std::string& line : ReportLines(run, name.toStdString(), decimalSeparator))
        report << QString::fromStdString(line);
    dialogs.Results().SetReport(report);
    ShowModal(dialogs.Results());
}

bool PracticeWindow::TakeEnter(QChar& key)
{
    if (key != QChar(EntryEdit::kEnter))
        return false;
    // It is the quotient that must not be empty, in either entry; an empty
    // remainder counts as 0.
    if (quotientEdit->text().isEmpty()) {
        ShowMessage(this, AnswerPleaseMessage());
        return false;
    }
    key = QChar();
    return true;
}

void PracticeWindow::quotientKeyPress(QChar& key)
{
    if (TakeEnter(key))
        remainderEdit->setFocus();
}

void PracticeWindow::remainderKeyPress(QChar& key)
{
    if (TakeEnter(key))
        checkButton->click();
}
