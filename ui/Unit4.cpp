#include "Unit4.h"

#include "Fonts.h"
#include "JpegImage.h"
#include "MarkPictures.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QStyle>

TForm4* Form4 = nullptr;

TForm4::TForm4(QWidget* parent)
    // A title bar with the close box only: no minimise, maximise or help.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("こたえ　あわせ"));
    setFixedSize(205, 222);
    setFont(PixelFont(kPGothic, 12));
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, 0, 205, 222);
    Panel1 = panel;

    Image1 = new QLabel(Panel1);
    Image1->setGeometry(12, 16, 177, 153);
    Image1->setScaledContents(true);  // fills the control, proportions not kept
    Image1->setPixmap(QPixmap::fromImage(DecodeJpegImage(WrongMarkJpeg())));

    Label1 = new QLabel(Panel1);
    Label1->setFont(PixelFont(kPGothic, 16, true));
    Label1->setGeometry(16, 176, 51, 16);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), Panel1);
    BitBtn1->setGeometry(64, 192, 75, 25);
    BitBtn1->setDefault(true);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    CentreOnDesktop();
}

void TForm4::SetAnswerLine(const QString& line)
{
    // The label grows to the right with its text; the dialog keeps its size.
    Label1->setText(line);
    Label1->adjustSize();
}

void TForm4::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm4::CentreOnDesktop()
{
    // Placed once here: a dialog that has been moved is not re-placed by Qt
    // over whichever window happens to be its parent.
    move(screen()->virtualGeometry().center() - rect().center());
}
