// SPDX-License-Identifier: GPL-3.0-or-later
#include "RightAnswerDialog.h"

#include "DialogLook.h"
#include "MarkPictures.h"
#include "Words.h"
#include "desktop/ScreenCentring.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace mokupita {

RightAnswerDialog::RightAnswerDialog(QWidget* parent) : VerdictDialog(parent)
{
    m_panel = layOutDialog(*this, Words::kRightAnswerTitle, {223, 223});
    m_picture = makeMarkPicture(m_panel, rightMarkJpeg(), {24, 16, 177, 157});
    // What the ring means, for a pupil who cannot see it: read as the
    // dialog opens.
    m_picture->setAccessibleName(Words::kRightVerdict);
    setAccessibleDescription(Words::kRightVerdict);
    m_okButton = makeOkButton(m_panel, 76, 188);

    // The modal result is set first, as an OK button does before its own
    // click handler runs; then the handler closes the dialog.
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_okButton, &QPushButton::clicked, this, &QWidget::close);

    centreOnScreenOf(*this, parent);
}

}  // namespace mokupita
