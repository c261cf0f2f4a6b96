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

NamePrompt::NamePrompt(QWidget* parent, const QString& initial) : QDialog(parent, kDialogFrame)
{
    setWindowTitle(namePromptTitle());

    m_promptLabel = new QLabel(namePromptText(), this);
    m_promptLabel->setObjectName(QStringLiteral("promptLabel"));

    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_nameEdit->setMaxLength(kMaxNameLength);
    m_nameEdit->setText(initial);
    m_nameEdit->selectAll();
    m_nameEdit->setMinimumWidth(240);
    m_promptLabel->setBuddy(m_nameEdit);

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(cancelCaption(), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));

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

    // The box opens with the name ready to be typed over.
    m_nameEdit->setFocus();
    placeOnDesktop();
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

QString askPupilName(QWidget* parent, const QString& initial)
{
    NamePrompt dialog(parent, initial);
    if (dialog.exec() == QDialog::Accepted)
        return dialog.name();
    return initial;
}
