// SPDX-License-Identifier: GPL-3.0-or-later
#include "WrongAnswerDialog.h"

#include "DialogLook.h"
#include "MarkPictures.h"
#include "Words.h"
#include "desktop/Fonts.h"
#include "desktop/ScreenCentring.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace mokupita {

WrongAnswerDialog::WrongAnswerDialog(QWidget* parent) : VerdictDialog(parent)
{
    m_panel = layOutDialog(*this, Words::kWrongAnswerTitle, {205, 222});
    m_picture = makeMarkPicture(m_panel, wrongMarkJpeg(), {12, 16, 177, 153});
    // What the cross means, for a pupil who cannot see it.
    m_picture->setAccessibleName(Words::kWrongVerdict);

    m_answerLabel = new QLabel(m_panel);
    m_answerLabel->setObjectName(QStringLiteral("Label1"));
    m_answerLabel->setFont(pixelFont(kPGothic, 16, true));
    m_answerLabel->setGeometry(16, 176, 51, 16);

    m_okButton = makeOkButton(m_panel, 64, 192);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

    centreOnScreenOf(*this, parent);
}

void WrongAnswerDialog::setAnswerLine(const QString& line)
{
    // The label grows to the right with its text; the dialog keeps its size.
    m_answerLabel->setText(line);
    m_answerLabel->adjustSize();
    // A screen reader reads the dialog's labels as it opens: the verdict
    // goes before the answer there, once, rather than in a description read
    // after the label.
    m_answerLabel->setAccessibleName(Words::wrongVerdictWithAnswer(line));
}

}  // namespace mokupita
