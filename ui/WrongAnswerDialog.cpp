// SPDX-License-Identifier: GPL-3.0-or-later
#include "WrongAnswerDialog.h"

#include "DialogLook.h"
#include "Fonts.h"
#include "MarkPictures.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QString>

WrongAnswerDialog::WrongAnswerDialog(QWidget* parent) : VerdictDialog(parent)
{
    panel = LayOutDialog(*this, QStringLiteral("こたえ　あわせ"), {205, 222});
    picture = MakeMarkPicture(panel, WrongMarkJpeg(), {12, 16, 177, 153});
    // What the cross means, for a pupil who cannot see it.
    picture->setAccessibleName(WrongVerdict());

    answerLabel = new QLabel(panel);
    answerLabel->setObjectName(QStringLiteral("Label1"));
    answerLabel->setFont(PixelFont(kPGothic, 16, true));
    answerLabel->setGeometry(16, 176, 51, 16);

    okButton = MakeOkButton(panel, 64, 192);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    CentreOnScreenOf(*this, parent);
}

void WrongAnswerDialog::SetAnswerLine(const QString& line)
{
    // The label grows to the right with its text; the dialog keeps its size.
    answerLabel->setText(line);
    answerLabel->adjustSize();
    // A screen reader reads the dialog's labels as it opens: the verdict
    // goes before the answer there, once, rather than in a description read
    // after the label.
    answerLabel->setAccessibleName(WrongVerdict() + QStringLiteral("。") + line);
}
