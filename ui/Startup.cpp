// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"

#include "Application.h"
#include "PracticeWindow.h"
#include "desktop/Look.h"
#include "desktop/QtCommandLine.h"
#include "desktop/QuitOnSignals.h"
#include "desktop/RunOwnSettings.h"
#include "desktop/ScrollAreaAccessible.h"

#include <QApplication>

namespace mokupita {

int runProgram(int argc, char** argv)
{
    // Made first and gone last: the file dialog writes its settings when the
    // windows are destroyed.
    const RunOwnSettings settings;
    QtCommandLine qtArgs(argc, argv);
    QApplication qtApp(qtArgs.argc(), qtArgs.argv());
    // A logout or shutdown ends the run as its own quit does, cleaning up.
    const QuitOnSignals quitOnSignals;
    // Lets a Wayland desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.mokupita"));
    prepareLook();
    installScrollAreaAccessible();
    Application program;
    // Only the practice window's closing ends the program, whatever else is
    // open or hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&program.practice(), &PracticeWindow::closed, &qtApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    program.practice().show();
    return QApplication::exec();
}

}  // namespace mokupita
