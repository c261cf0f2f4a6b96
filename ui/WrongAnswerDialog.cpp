// SPDX-License-Identifier: GPL-3.0-or-later
#include "WrongAnswerDialog.h"

#include "DialogLook.h"
#include "Fonts.h"
#include "MarkPictures.h"
#include "Words.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QString>

WrongAnswerDialog::WrongAnswerDialog(QWidget* parent) : VerdictDialog(parent)
{
    panel = LayOutDialog(*this, WrongAnswerTitle(), {205, 222});
    picture = MakeMarkPicture(panel, WrongMarkJpeg(), {12, 16, 177, 153});
    // What the cross means, for a pupil who cannot see it: read as the
    // dialog opens, with the answer line once there is one.
    picture->setAccessibleName(WrongVerdict());
    setAccessibleDescription(WrongVerdict());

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
    setAccessibleDescription(WrongVerdictWithAnswer(line));
}
