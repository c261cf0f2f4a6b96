// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include "DialogLook.h"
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
    // They come up on the practice window's screen, wherever it stands.
    for (QWidget* window : {static_cast<QWidget*>(&wrongAnswer), static_cast<QWidget*>(&rightAnswer),
                            static_cast<QWidget*>(&results)})
        CentreOnScreenOf(*window, practice.get());
}

Application::~Application() = default;
