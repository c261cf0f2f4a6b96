// SPDX-License-Identifier: GPL-3.0-or-later
#include "RightAnswerDialog.h"

#include "DialogLook.h"
#include "MarkPictures.h"
#include "Words.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

RightAnswerDialog::RightAnswerDialog(QWidget* parent) : VerdictDialog(parent)
{
    panel = LayOutDialog(*this, RightAnswerTitle(), {223, 223});
    picture = MakeMarkPicture(panel, RightMarkJpeg(), {24, 16, 177, 157});
    // What the ring means, for a pupil who cannot see it: read as the
    // dialog opens.
    picture->setAccessibleName(RightVerdict());
    setAccessibleDescription(RightVerdict());
    okButton = MakeOkButton(panel, 76, 188);

    // The modal result is set first, as an OK button does before its own
    // click handler runs; then the handler closes the dialog.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(okButton, &QPushButton::clicked, this, &QWidget::close);

    CentreOnScreenOf(*this, parent);
}
