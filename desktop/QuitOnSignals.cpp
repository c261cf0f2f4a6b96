// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuitOnSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace mokupita {

namespace {

// The pipe's ends, made once for the process: the handler may run at any
// moment, the last objects' destructors included.
int gReadEnd = -1;
int gWriteEnd = -1;

extern "C" void writeSignal(int number)
{
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(number);
    // A full pipe already holds a signal to be taken.
    [[maybe_unused]] const ssize_t written = ::write(gWriteEnd, &byte, 1);
    errno = saved;
}

bool openPipe()
{
    if (gReadEnd >= 0)
        return true;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    gReadEnd = ends[0];
    gWriteEnd = ends[1];
    return true;
}

}  // namespace

QuitOnSignals::QuitOnSignals()
{
    // Without a pipe the signals keep their default, which ends the program
    // at once; the folder left is cleaned at the next start.
    if (!openPipe())
        return;
    m_notifier = new QSocketNotifier(gReadEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitOnSignals::takeSignal);
    struct sigaction action = {};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    // System calls the signal breaks go on where they can.
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(number, &action, nullptr);
}

QuitOnSignals::~QuitOnSignals() = default;

void QuitOnSignals::takeSignal()
{
    unsigned char bytes[16];
    while (::read(gReadEnd, bytes, sizeof bytes) > 0) {
    }
    // Every event loop running ends, the modal dialogs' as well as the
    // program's own, which then returns 0: a run ended, not a failure.
    QCoreApplication::exit(0);
}

}  // namespace mokupita
