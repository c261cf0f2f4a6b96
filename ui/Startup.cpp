// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"

#include "Application.h"
#include "Fonts.h"
#include "PracticeWindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void prepareLook()
{
    // Qt's own words (the save dialog, its questions) in Japanese, as the
    // rest of the program speaks. The translator lives as long as the
    // application object that owns it.
    auto* qtWords = new QTranslator(QCoreApplication::instance());
    if (qtWords->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtWords);
    installFontSubstitutions();
    QApplication::setFont(pixelFont(kPGothic, 12));
}

int runProgram(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    // Lets a Wayland desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.mokupita"));
    prepareLook();
    Application program;
    // Only the practice window's closing ends the program, whatever else is
    // open or hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&program.practice(), &PracticeWindow::closed, &qtApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    program.practice().show();
    return QApplication::exec();
}
