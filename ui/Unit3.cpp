#include "Unit3.h"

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
#include <QStyle>

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent)
    // A title bar with the close box only: no minimise, maximise or help.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("こたえ　あわせえ"));
    setFixedSize(223, 223);
    setFont(PixelFont(kPGothic, 12));
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, 0, 223, 223);
    Panel1 = panel;

    Image1 = new QLabel(Panel1);
    Image1->setGeometry(24, 16, 177, 157);
    Image1->setScaledContents(true);  // fills the control, proportions not kept
    Image1->setPixmap(QPixmap::fromImage(DecodeJpegImage(RightMarkJpeg())));

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), Panel1);
    BitBtn1->setGeometry(76, 188, 75, 25);
    BitBtn1->setDefault(true);

    // The modal result is set first, as an OK button does before its own
    // click handler runs.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);

    CentreOnDesktop();
}

void TForm3::BitBtn1Click()
{
    close();
}

void TForm3::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm3::CentreOnDesktop()
{
    // Placed once here: a dialog that has been moved is not re-placed by Qt
    // over whichever window happens to be its parent.
    move(screen()->virtualGeometry().center() - rect().center());
}
