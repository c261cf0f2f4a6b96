// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeLayout.h"

#include "DialogLook.h"
#include "EntryEdit.h"
#include "FirstPaint.h"
#include "NumberDisplay.h"
#include "Words.h"
#include "desktop/Fonts.h"
#include "desktop/ScreenCentring.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace mokupita {

namespace {

const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
// The desktop's colour for the text of a disabled control.
const QColor kGrayText(0x6D, 0x6D, 0x6D);

void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    widget->setPalette(palette);
}

// Labels take the size of their text, as the designer's labels do; the given
// size is the least they take, so a face a little wider than the designer's
// never clips them.
void fitLabel(QLabel* label, const QRect& design)
{
    const QSize hint = label->sizeHint();
    label->setGeometry(design.x(), design.y(), std::max(design.width(), hint.width()),
                       std::max(design.height(), hint.height()));
}

template <typename Label>
Label* placeLabel(Label* label, const char* designId, const QRect& design)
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

QLabel* makeLabel(QWidget* parent, const char* designId, const QString& text, const QRect& design)
{
    return placeLabel(new QLabel(text, parent), designId, design);
}

// A tally: a number in red, from 0.
NumberLabel* makeTally(QWidget* parent, const char* designId, const QRect& design, const QFont& font)
{
    auto* label = placeLabel(new NumberLabel(0, parent), designId, design);
    label->setFont(font);
    setTextColour(label, QPalette::WindowText, kRed);
    return label;
}

// A field that only shows a number: disabled, so that the pupil cannot type
// into it, yet dark enough to read from a child's distance.
NumberField* makeNumberField(QWidget* parent, const char* designId, const QRect& geometry, const QFont& font)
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
QFont faceForWidestText(const QLineEdit* edit, const QString& widest)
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

void fitWidestText(QLineEdit* edit, const QString& widest)
{
    const QFont face = faceForWidestText(edit, widest);
    if (face != edit->font())
        edit->setFont(face);
}

// The labels take the size of their text; that loads the labels' faces.
void fitLabelsToFaces(const PracticeLayout& ui)
{
    const std::initializer_list<QLabel*> labels{ui.divideSign,          ui.equalsSign,        ui.remainderWord,
                                                ui.problemCountCaption, ui.problemCountLabel, ui.rightCountCaption,
                                                ui.rightCountLabel};
    for (QLabel* label : labels)
        refitLabel(label);
}

// The number fields and the widest text each holds: two digits in the
// dividend and in the answers, one in the divisor.
std::array<std::pair<QLineEdit*, QString>, 4> widestTexts(const PracticeLayout& ui)
{
    return {{{ui.dividendField, QStringLiteral("88")},
             {ui.divisorField, QStringLiteral("8")},
             {ui.quotientEdit, QStringLiteral("88")},
             {ui.remainderEdit, QStringLiteral("88")}}};
}

// Fits the faces when each is first needed, once each: measuring the text
// loads the faces of the labels and the narrowed faces of the fields, which
// is most of what the window costs to build. A child of the window, so that
// it goes with it.
class FaceFitting : public QObject {
public:
    FaceFitting(QWidget& window, const PracticeLayout& ui) : QObject(&window), m_window(window), m_ui(ui)
    {
        window.installEventFilter(this);
        // An empty field that has no cursor looks the same in either face,
        // so the narrowed faces (two more faces to load) wait until a field
        // is to show text or a cursor: a text set or typed, or an entry
        // focused. They are loaded right after the window's first picture,
        // so that the first problem does not wait for them.
        for (const auto& [field, widest] : widestTexts(m_ui))
            connect(field, &QLineEdit::textChanged, this, [this] { fitFieldsToFaces(); });
        m_ui.quotientEdit->installEventFilter(this);
        m_ui.remainderEdit->installEventFilter(this);
        runAfterFirstPaint(window, [this] { loadFieldFaces(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            // Done while the window is being shown, measuring would hold it
            // back from the screen; done when it is first exposed, it comes
            // right before its first picture, which is the first time the
            // faces are needed, as in any Qt window.
            if (watched == &m_window && !m_labelsFitted && m_window.windowHandle())
                m_window.windowHandle()->installEventFilter(this);
            break;
        case QEvent::Expose:
            // Before the window itself takes the event and paints what it
            // exposes.
            if (watched == m_window.windowHandle() && m_window.windowHandle()->isExposed()) {
                m_window.windowHandle()->removeEventFilter(this);
                if (!std::exchange(m_labelsFitted, true))
                    fitLabelsToFaces(m_ui);
            }
            break;
        case QEvent::FocusIn:
            // Before the entry draws its cursor.
            if (watched == m_ui.quotientEdit || watched == m_ui.remainderEdit)
                fitFieldsToFaces();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Narrows the number fields' faces to their widest text.
    void fitFieldsToFaces()
    {
        if (std::exchange(m_fieldsFitted, true))
            return;
        for (const auto& [field, widest] : widestTexts(m_ui))
            fitWidestText(field, widest);
    }

    // Loads the narrowed faces without handing them to the fields yet:
    // measuring once loads a face; the fields then find it loaded.
    void loadFieldFaces() const
    {
        if (m_fieldsFitted)
            return;
        for (const auto& [field, widest] : widestTexts(m_ui))
            QFontMetrics(faceForWidestText(field, widest)).height();
    }

    QWidget& m_window;
    const PracticeLayout& m_ui;
    bool m_labelsFitted = false;
    bool m_fieldsFitted = false;
};

QPushButton* makeButton(QWidget* parent, const char* designId, const QString& caption, const QRect& geometry)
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
EntryEdit* makeEntry(QWidget* parent, const char* designId, const QRect& geometry, const QFont& font,
                     const QColor& colour)
{
    auto* edit = new EntryEdit(parent);
    edit->setObjectName(QLatin1String(designId));
    edit->setGeometry(geometry);
    edit->setFont(font);
    setTextColour(edit, QPalette::Text, colour);
    edit->setMaxLength(2);
    return edit;
}

}  // namespace

void PracticeLayout::setUp(QWidget& window)
{
    window.setWindowTitle(Words::kProgramTitle);
    window.setFont(pixelFont(kPGothic, 12));
    window.setFixedSize(469, 223);
    // On the screen it is on, and every window it opens on the same one.
    centreOnScreenOf(window, &window);

    panel = new QFrame(&window);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setGeometry(0, 0, 469, 223);

    const QFont numberFont = pixelFont(kUIGothic, 48);

    dividendField = makeNumberField(panel, "Edit1", {4, 36, 57, 56}, numberFont);
    dividendField->setAccessibleName(Words::kDividendReadAs);

    divideSign = makeLabel(panel, "Label1", Words::kDivideSignText, {64, 44, 40, 40});
    divideSign->setFont(pixelFont(kPGothic, 40));

    divisorField = makeNumberField(panel, "Edit2", {109, 36, 49, 56}, numberFont);
    divisorField->setAccessibleName(Words::kDivisorReadAs);

    equalsSign = makeLabel(panel, "Label2", Words::kEqualsSignText, {164, 40, 23, 45});
    equalsSign->setFont(pixelFont(kPGothic, 45));

    quotientEdit = makeEntry(panel, "Edit3", {192, 36, 61, 56}, numberFont, kBlue);
    quotientEdit->setAccessibleName(Words::kQuotientReadAs);

    remainderWord = makeLabel(panel, "Label7", Words::kRemainderWordText, {256, 72, 41, 16});
    remainderWord->setFont(pixelFont(kPGothic, 16));

    remainderEdit = makeEntry(panel, "Edit4", {300, 44, 57, 48}, pixelFont(kPGothic, 40), kMaroon);
    remainderEdit->setSelectOnEntry(false);
    remainderEdit->setAccessibleName(Words::kRemainderReadAs);

    tallyBox = new QGroupBox(Words::kTallyBoxCaption, panel);
    tallyBox->setObjectName(QStringLiteral("GroupBox1"));
    tallyBox->setGeometry(368, 16, 93, 89);

    const QFont tallyFont = pixelFont(kGothic, 19, true);
    problemCountCaption = makeLabel(tallyBox, "Label3", Words::kProblemCountCaptionText, {8, 24, 42, 12});
    problemCountLabel = makeTally(tallyBox, "Label5", {56, 24, 12, 19}, tallyFont);
    problemCountLabel->setAccessibleName(Words::kProblemCountReadAs);
    rightCountCaption = makeLabel(tallyBox, "Label4", Words::kRightCountCaptionText, {8, 52, 42, 12});
    rightCountLabel = makeTally(tallyBox, "Label6", {56, 51, 12, 19}, tallyFont);
    rightCountLabel->setAccessibleName(Words::kRightCountReadAs);

    buttonPanel = new QFrame(panel);
    buttonPanel->setObjectName(QStringLiteral("Panel2"));
    // A lowered outer bevel around a raised inner one: an etched frame.
    buttonPanel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    buttonPanel->setLineWidth(1);
    buttonPanel->setMidLineWidth(0);
    buttonPanel->setGeometry(1, 132, 467, 90);

    startButton = makeButton(buttonPanel, "Button1", Words::kStartButtonCaption, {20, 16, 149, 25});
    checkButton = makeButton(buttonPanel, "Button4", Words::kCheckButtonCaption, {177, 16, 114, 25});
    saveButton = makeButton(buttonPanel, "Button5", Words::kSaveButtonCaption, {300, 16, 75, 25});
    startOverButton = makeButton(buttonPanel, "Button3", Words::kStartOverButtonCaption, {20, 52, 149, 25});
    resultsButton = makeButton(buttonPanel, "Button6", Words::kResultsButtonCaption, {300, 52, 75, 25});
    quitButton = makeButton(buttonPanel, "Button2", Words::kQuitButtonCaption, {384, 52, 75, 25});

    // The panel's own order, with the bottom panel's buttons in its place;
    // the disabled controls in it are skipped by Tab, so Tab leads from the
    // quotient to the start button, not to the remainder.
    QWidget* const order[] = {dividendField,   divisorField, quotientEdit, startButton,   quitButton,
                              startOverButton, saveButton,   checkButton,  resultsButton, remainderEdit};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);

    new FaceFitting(window, *this);
}

void refitLabel(QLabel* label)
{
    fitLabel(label, label->property("designRect").toRect());
}

}  // namespace mokupita
