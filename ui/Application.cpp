// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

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
      results(OrDefault(std::move(desktop.openPrinter), defaultPrinter)),
      practice(std::make_unique<PracticeWindow>(
          run, PracticeWindow::Dialogs{rightAnswer, wrongAnswer, results},
          desktop.beep ? std::move(desktop.beep) : std::function<void()>(QApplication::beep)))
{
}

Application::~Application() = default;
