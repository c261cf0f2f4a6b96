// SPDX-License-Identifier: GPL-3.0-or-later
#include "NamePrompt.h"

#include "Accessibility.h"
#include "DialogLook.h"
#include "Words.h"
#include "desktop/ScreenCentring.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mokupita {

namespace {

// A desktop input box takes no more than this.
constexpr int kMaxNameLength = 255;

}  // namespace

NamePrompt::NamePrompt(QWidget* parent, const QString& initial) : QDialog(parent, kDialogFrame), m_initial(initial)
{
    setWindowTitle(Words::kNamePromptTitle);

    m_promptLabel = new QLabel(Words::kNamePromptText, this);
    m_promptLabel->setObjectName(QStringLiteral("Label1"));

    m_nameEdit = new QLineEdit(this);
    readAsEntry(m_nameEdit);
    m_nameEdit->setObjectName(QStringLiteral("Edit1"));
    m_nameEdit->setMaxLength(kMaxNameLength);
    m_nameEdit->setText(initial);
    // The text is selected as the entry takes the focus (eventFilter).
    m_nameEdit->installEventFilter(this);
    m_nameEdit->setMinimumWidth(240);
    m_promptLabel->setBuddy(m_nameEdit);

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("Button1"));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(Words::kCancelCaption, this);
    m_cancelButton->setObjectName(QStringLiteral("Button2"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_promptLabel);
    column->addWidget(m_nameEdit);
    column->addSpacing(8);
    column->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Esc and the close box reject the dialog as キャンセル does.
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The box opens with the name ready to be typed over: the entry is the
    // first control to take the focus. Given it here, it would tell a screen
    // reader of its selection again as the box is shown, before the box is
    // read.
    placeOnDesktop();
}

bool NamePrompt::eventFilter(QObject* watched, QEvent* event)
{
    // Selected once the box is open and the entry has the focus: a screen
    // reader reads what changes in the focused entry as it comes, so a
    // selection made before would be read before the box's own title and
    // prompt. Qt tells of the focus only after the entry has taken it, so
    // the selection waits for the event loop, to be told after the focus.
    if (watched == m_nameEdit && event->type() == QEvent::FocusIn && !m_offeredSelected) {
        m_offeredSelected = true;
        QMetaObject::invokeMethod(m_nameEdit, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void NamePrompt::placeOnDesktop()
{
    adjustSize();
    centreOnScreenOf(*this, parentWidget());
}

QString NamePrompt::name() const
{
    return m_nameEdit->text();
}

void NamePrompt::done(int result)
{
    emit chosen(result == QDialog::Accepted ? name() : m_initial);
    QDialog::done(result);
}

QString askPupilName(QWidget* parent, const QString& initial)
{
    NamePrompt dialog(parent, initial);
    if (dialog.exec() == QDialog::Accepted)
        return dialog.name();
    return initial;
}

}  // namespace mokupita
