#include "Startup.h"

#include "Fonts.h"
#include "Unit1.h"
#include "Unit3.h"
#include "Unit4.h"

#include <QApplication>

void PrepareLook()
{
    InstallFontSubstitutions();
    QApplication::setFont(PixelFont(kPGothic, 12));
}

void CreateWindows()
{
    // Form1 first: it is the main window, and creating it empties the drill
    // before anything is shown.
    Form1 = new TForm1;
    Form4 = new TForm4;
    Form3 = new TForm3;
}

void DestroyWindows()
{
    delete Form3;
    Form3 = nullptr;
    delete Form4;
    Form4 = nullptr;
    delete Form1;
    Form1 = nullptr;
}

int RunProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    PrepareLook();
    CreateWindows();
    // Only the practice window's closing ends the program, whatever else is
    // open or hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(Form1, &TForm1::Closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    Form1->show();
    const int status = QApplication::exec();
    DestroyWindows();
    return status;
}
