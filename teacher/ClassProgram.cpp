// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassProgram.h"

#include "ChartModule.h"
#include "ClassWindow.h"
#include "desktop/Look.h"
#include "desktop/QtCommandLine.h"
#include "desktop/QuitOnSignals.h"
#include "desktop/RunOwnSettings.h"
#include "desktop/ScrollAreaAccessible.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTimer>

namespace mokupita {

int runClassProgram(int argc, char** argv)
{
    // Made first and gone last: the file dialogs write their history when
    // they are destroyed, and the program keeps none.
    const RunOwnSettings settings;
    QStringList paths;
    for (int k = 1; k < argc; ++k)
        paths << QFile::decodeName(argv[k]);
    QtCommandLine qtArgs(argc, argv);
    QApplication qtApp(qtArgs.argc(), qtArgs.argv());
    // A logout or shutdown ends the run as its own quit does, cleaning up.
    const QuitOnSignals quitOnSignals;
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.mokupita.class"));
    prepareLook();
    installScrollAreaAccessible();
    // Before the window and after it: its charts are the module's.
    ChartModule charts(ChartModule::besideProgram());
    ClassWindow window(charts);
    window.show();
    if (paths.isEmpty())
        QTimer::singleShot(0, &window, &ClassWindow::chooseFolder);
    else
        window.openPaths(paths);
    return QApplication::exec();
}

}  // namespace mokupita
