// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"

#include "Application.h"
#include "Look.h"
#include "PracticeWindow.h"
#include "RunOwnSettings.h"

#include <QApplication>

namespace mokupita {

int runProgram(int argc, char** argv)
{
    // Made first and gone last: the file dialog writes its settings when the
    // windows are destroyed.
    const RunOwnSettings settings;
    // Qt takes options of its own from the command line (-stylesheet,
    // -reverse, -style, -platform, -display, ...), and the program takes
    // none: Qt is handed the program's name alone. Both live as long as the
    // application object, as Qt requires.
    int qtArgc = argc > 0 && argv[0] ? 1 : 0;
    char* qtArgv[] = {qtArgc > 0 ? argv[0] : nullptr, nullptr};
    QApplication qtApp(qtArgc, qtArgv);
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

}  // namespace mokupita
