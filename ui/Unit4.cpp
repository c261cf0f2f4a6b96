// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit4.h"

#include "DialogLook.h"
#include "Fonts.h"
#include "JpegImage.h"
#include "MarkPictures.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QString>

TForm4* Form4 = nullptr;

TForm4::TForm4(QWidget* parent) : VerdictDialog(parent)
{
    Panel1 = LayOutDialog(*this, QStringLiteral("こたえ　あわせ"), {205, 222});

    Image1 = new QLabel(Panel1);
    Image1->setGeometry(12, 16, 177, 153);
    Image1->setScaledContents(true);  // fills the control, proportions not kept
    Image1->setPixmap(QPixmap::fromImage(DecodeJpegImage(WrongMarkJpeg())));

    Label1 = new QLabel(Panel1);
    Label1->setFont(PixelFont(kPGothic, 16, true));
    Label1->setGeometry(16, 176, 51, 16);

    BitBtn1 = MakeOkButton(Panel1, 64, 192);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    CentreOnScreenOf(*this, parent);
}

void TForm4::SetAnswerLine(const QString& line)
{
    // The label grows to the right with its text; the dialog keeps its size.
    Label1->setText(line);
    Label1->adjustSize();
}
