// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include "FirstPaint.h"
#include "PracticeWindow.h"

#include <QApplication>
#include <QPrinter>

#include <utility>

namespace {

PrinterSource OrDefault(PrinterSource openPrinter, DefaultPrinter& defaultPrinter)
{
    if (openPrinter)
        return openPrinter;
    return [&defaultPrinter] { return defaultPrinter.Open(); };
}

}  // namespace

Application::Application(Desktop desktop)
    : run(std::move(desktop.clock)),
      dialogs(OrDefault(std::move(desktop.openPrinter), defaultPrinter)),
      practice(std::make_unique<PracticeWindow>(
          run, dialogs, desktop.beep ? std::move(desktop.beep) : std::function<void()>(QApplication::beep)))
{
    // They come up on the practice window's screen, wherever it stands.
    dialogs.CentreOver(practice.get());
    // None of them is on screen at start: built before the practice window
    // is shown (their pictures decoded, their faces loaded), they would only
    // hold it back from the screen.
    RunAfterFirstPaint(*practice, [this] { dialogs.BuildAll(); });
}

Application::~Application() = default;
