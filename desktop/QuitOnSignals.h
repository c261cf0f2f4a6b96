// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A logout, a shutdown or Ctrl+C in a terminal ends the program as its own
// quit does: SIGTERM, SIGHUP and SIGINT end the event loop, modal dialogs
// and all, so that the objects of the run are destroyed in turn and take
// what they made with them (the private settings folder of RunOwnSettings
// above all). The handler itself only writes the signal's number into a
// pipe, which is all a signal handler may safely do; the pipe is read on the
// event loop.
#include <QObject>

class QSocketNotifier;

namespace mokupita {

class QuitOnSignals : public QObject {
    Q_OBJECT

public:
    // Make it once the Qt application object is made. The handlers stay
    // after it is gone (they then write into a pipe no one reads), so that a
    // signal that comes while the run is ending does not cut its cleaning
    // short.
    QuitOnSignals();
    ~QuitOnSignals() override;

private:
    void takeSignal();

    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace mokupita
