// SPDX-License-Identifier: GPL-3.0-or-later
#include "NamePrompt.h"

#include "DialogLook.h"
#include "Words.h"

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
    setWindowTitle(NamePromptTitle());

    promptLabel = new QLabel(NamePromptText(), this);
    promptLabel->setObjectName(QStringLiteral("promptLabel"));

    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setMaxLength(kMaxNameLength);
    nameEdit->setText(initial);
    nameEdit->selectAll();
    nameEdit->setMinimumWidth(240);
    promptLabel->setBuddy(nameEdit);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(CancelCaption(), this);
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

    // The box opens with the name ready to be typed over.
    nameEdit->setFocus();
    PlaceOnDesktop();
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
