// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit3.h"

#include "DialogLook.h"
#include "JpegImage.h"
#include "MarkPictures.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : VerdictDialog(parent)
{
    Panel1 = LayOutDialog(*this, QStringLiteral("こたえ　あわせえ"), {223, 223});

    Image1 = new QLabel(Panel1);
    Image1->setGeometry(24, 16, 177, 157);
    Image1->setScaledContents(true);  // fills the control, proportions not kept
    Image1->setPixmap(QPixmap::fromImage(DecodeJpegImage(RightMarkJpeg())));

    BitBtn1 = MakeOkButton(Panel1, 76, 188);

    // The modal result is set first, as an OK button does before its own
    // click handler runs.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);

    CentreOnScreenOf(*this, parent);
}

void TForm3::BitBtn1Click()
{
    close();
}
