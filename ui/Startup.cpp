// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"

#include "DialogLook.h"
#include "Fonts.h"
#include "Unit1.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void PrepareLook()
{
    // Qt's own words (the save dialog, its questions) in Japanese, as the
    // rest of the program speaks.
    static QTranslator qtWords;
    if (qtWords.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtWords);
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
    Form5 = new TForm5;
    // They come up on the practice window's screen, wherever it stands.
    for (QWidget* window : {static_cast<QWidget*>(Form4), static_cast<QWidget*>(Form3), static_cast<QWidget*>(Form5)})
        CentreOnScreenOf(*window, Form1);
}

void DestroyWindows()
{
    delete Form5;
    Form5 = nullptr;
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
    // Lets a Wayland desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.mokupita"));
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
