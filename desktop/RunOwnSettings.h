// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program keeps no settings, but Qt's file dialog does: it writes its
// folders, history and view to the user's QtProject.conf when it is
// destroyed, and reads them back the next time one is made. While an object
// of this class lives, Qt's settings of every scope go to a private folder of
// its own instead, and the folder goes with it: within a run the dialog works
// as ever, and nothing of one run reaches the next. The folder's name
// carries the process id; a folder left by a run that could not clean up
// (a crash, SIGKILL) is removed by the next run of either program, once its
// process is gone. QuitOnSignals lets the signals of a logout end the run
// with its cleaning.
#include <QTemporaryDir>

namespace mokupita {

class RunOwnSettings {
public:
    // Make it before any QSettings is made (before the Qt application
    // object), and let it outlive every window.
    RunOwnSettings();
    ~RunOwnSettings();
    RunOwnSettings(const RunOwnSettings&) = delete;
    RunOwnSettings& operator=(const RunOwnSettings&) = delete;

private:
    QTemporaryDir m_folder;
};

}  // namespace mokupita
