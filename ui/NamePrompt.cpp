// SPDX-License-Identifier: GPL-3.0-or-later
#include "NamePrompt.h"

#include "Accessibility.h"
#include "DialogLook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A desktop input box takes no more than this.
constexpr int kMaxNameLength = 255;

}  // namespace

NamePrompt::NamePrompt(QWidget* parent, const QString& initial)
    : QDialog(parent, kDialogFrame)
{
    setWindowTitle(QStringLiteral("名前の入力"));

    promptLabel = new QLabel(QStringLiteral("名前を入れてください"), this);
    promptLabel->setObjectName(QStringLiteral("promptLabel"));

    nameEdit = new QLineEdit(this);
    ReadAsEntry(nameEdit);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setMaxLength(kMaxNameLength);
    nameEdit->setText(initial);
    // The text is selected as the entry takes the focus (eventFilter).
    nameEdit->installEventFilter(this);
    nameEdit->setMinimumWidth(240);
    promptLabel->setBuddy(nameEdit);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* column = new QVBoxLayout(this);
    column->addWidget(promptLabel);
    column->addWidget(nameEdit);
    column->addSpacing(8);
    column->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Esc and the close box reject the dialog as キャンセル does.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The box opens with the name ready to be typed over: the entry is the
    // first control to take the focus. Given it here, it would tell a screen
    // reader of its selection again as the box is shown, before the box is
    // read.
    PlaceOnDesktop();
}

bool NamePrompt::eventFilter(QObject* watched, QEvent* event)
{
    // Selected once the box is open and the entry has the focus: a screen
    // reader reads what changes in the focused entry as it comes, so a
    // selection made before would be read before the box's own title and
    // prompt. Qt tells of the focus only after the entry has taken it, so
    // the selection waits for the event loop, to be told after the focus.
    if (watched == nameEdit && event->type() == QEvent::FocusIn && !offeredSelected) {
        offeredSelected = true;
        QMetaObject::invokeMethod(nameEdit, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void NamePrompt::PlaceOnDesktop()
{
    adjustSize();
    CentreOnScreenOf(*this, parentWidget());
}

QString NamePrompt::Name() const
{
    return nameEdit->text();
}

QString AskPupilName(QWidget* parent, const QString& initial)
{
    NamePrompt dialog(parent, initial);
    if (dialog.exec() == QDialog::Accepted)
        return dialog.Name();
    return initial;
}
