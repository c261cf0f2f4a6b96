// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeLayout.h"

#include "DialogLook.h"
#include "EntryEdit.h"
#include "Fonts.h"
#include "NumberDisplay.h"
#include "Words.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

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

void PracticeLayout::SetUp(QWidget& window)
{
    window.setWindowTitle(ProgramTitle());
    window.setFont(PixelFont(kPGothic, 12));
    window.setFixedSize(469, 223);
    // On the screen it is on, and every window it opens on the same one.
    CentreOnScreenOf(window, &window);

    panel = new QFrame(&window);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setGeometry(0, 0, 469, 223);

    const QFont numberFont = PixelFont(kUIGothic, 48);

    dividendField = MakeNumberField(panel, "Edit1", {4, 36, 57, 56}, numberFont);
    dividendField->setAccessibleName(DividendReadAs());

    divideSign = MakeLabel(panel, "Label1", DivideSignText(), {64, 44, 40, 40});
    divideSign->setFont(PixelFont(kPGothic, 40));

    divisorField = MakeNumberField(panel, "Edit2", {109, 36, 49, 56}, numberFont);
    divisorField->setAccessibleName(DivisorReadAs());

    equalsSign = MakeLabel(panel, "Label2", EqualsSignText(), {164, 40, 23, 45});
    equalsSign->setFont(PixelFont(kPGothic, 45));

    quotientEdit = MakeEntry(panel, "Edit3", {192, 36, 61, 56}, numberFont, kBlue);
    quotientEdit->setAccessibleName(QuotientReadAs());

    remainderWord = MakeLabel(panel, "Label7", RemainderWordText(), {256, 72, 41, 16});
    remainderWord->setFont(PixelFont(kPGothic, 16));

    remainderEdit = MakeEntry(panel, "Edit4", {300, 44, 57, 48}, PixelFont(kPGothic, 40), kMaroon);
    remainderEdit->SetSelectOnEntry(false);
    remainderEdit->setAccessibleName(RemainderReadAs());

    tallyBox = new QGroupBox(TallyBoxCaption(), panel);
    tallyBox->setObjectName(QStringLiteral("GroupBox1"));
    tallyBox->setGeometry(368, 16, 93, 89);

    const QFont tallyFont = PixelFont(kGothic, 19, true);
    problemCountCaption = MakeLabel(tallyBox, "Label3", ProblemCountCaption(), {8, 24, 42, 12});
    problemCountLabel = MakeTally(tallyBox, "Label5", {56, 24, 12, 19}, tallyFont);
    problemCountLabel->setAccessibleName(ProblemCountReadAs());
    rightCountCaption = MakeLabel(tallyBox, "Label4", RightCountCaption(), {8, 52, 42, 12});
    rightCountLabel = MakeTally(tallyBox, "Label6", {56, 51, 12, 19}, tallyFont);
    rightCountLabel->setAccessibleName(RightCountReadAs());

    buttonPanel = new QFrame(panel);
    buttonPanel->setObjectName(QStringLiteral("Panel2"));
    // A lowered outer bevel around a raised inner one: an etched frame.
    buttonPanel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    buttonPanel->setLineWidth(1);
    buttonPanel->setMidLineWidth(0);
    buttonPanel->setGeometry(1, 132, 467, 90);

    startButton = MakeButton(buttonPanel, "Button1", StartButtonCaption(), {20, 16, 149, 25});
    checkButton = MakeButton(buttonPanel, "Button4", CheckButtonCaption(), {177, 16, 114, 25});
    saveButton = MakeButton(buttonPanel, "Button5", SaveButtonCaption(), {300, 16, 75, 25});
    startOverButton = MakeButton(buttonPanel, "Button3", StartOverButtonCaption(), {20, 52, 149, 25});
    resultsButton = MakeButton(buttonPanel, "Button6", ResultsButtonCaption(), {300, 52, 75, 25});
    quitButton = MakeButton(buttonPanel, "Button2", QuitButtonCaption(), {384, 52, 75, 25});

    // The panel's own order, with the bottom panel's buttons in its place;
    // the disabled controls in it are skipped by Tab, so Tab leads from the
    // quotient to the start button, not to the remainder.
    QWidget* const order[] = {dividendField,   divisorField, quotientEdit, startButton,  quitButton,
                              startOverButton, saveButton,   checkButton,  resultsButton, remainderEdit};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);

    // The labels and fields take their sizes from the faces once the window
    // is exposed (FitToFaces).
}

void PracticeLayout::FitToFaces()
{
    // Two digits in the dividend and in the answers, one in the divisor.
    FitWidestText(dividendField, QStringLiteral("88"));
    FitWidestText(divisorField, QStringLiteral("8"));
    FitWidestText(quotientEdit, QStringLiteral("88"));
    FitWidestText(remainderEdit, QStringLiteral("88"));
    const std::initializer_list<QLabel*> labels{divideSign,        equalsSign,        remainderWord, problemCountCaption,
                                                problemCountLabel, rightCountCaption, rightCountLabel};
    for (QLabel* label : labels)
        RefitLabel(label);
}

void RefitLabel(QLabel* label)
{
    FitLabel(label, label->property("designRect").toRect());
}
