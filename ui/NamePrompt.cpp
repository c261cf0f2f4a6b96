// SPDX-License-Identifier: GPL-3.0-or-later
#include "NamePrompt.h"

#include "DialogLook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A desktop input box takes no more than this.
constexpr int kMaxNameLength = 255;

}  // namespace

NamePromptDialog::NamePromptDialog(QWidget* parent, const QString& initial)
    : QDialog(parent, kDialogFrame)
{
    setWindowTitle(QStringLiteral("名前の入力"));

    Prompt = new QLabel(QStringLiteral("名前を入れてください"), this);

    Edit = new QLineEdit(this);
    Edit->setMaxLength(kMaxNameLength);
    Edit->setText(initial);
    Edit->selectAll();
    Edit->setMinimumWidth(240);
    Prompt->setBuddy(Edit);

    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("キャンセル"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Prompt);
    column->addWidget(Edit);
    column->addSpacing(8);
    column->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Esc and the close box reject the dialog as キャンセル does.
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The box opens with the name ready to be typed over.
    Edit->setFocus();
    PlaceOnDesktop();
}

void NamePromptDialog::PlaceOnDesktop()
{
    adjustSize();
    CentreOnScreenOf(*this, parentWidget());
}

QString AskPupilName(QWidget* parent, const QString& initial)
{
    NamePromptDialog dialog(parent, initial);
    if (dialog.exec() == QDialog::Accepted)
        return dialog.Edit->text();
    return initial;
}
