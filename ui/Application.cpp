// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include "FirstPaint.h"
#include "PracticeWindow.h"

#include <QApplication>
#include <QPrinter>

#include <utility>

namespace mokupita {

namespace {

PrinterSource orDefault(PrinterSource openPrinter, DefaultPrinter& defaultPrinter)
{
    if (openPrinter)
        return openPrinter;
    return [&defaultPrinter] { return defaultPrinter.open(); };
}

}  // namespace

Application::Application(Desktop desktop)
    : m_drill(std::move(desktop.clock)),
      m_dialogs(orDefault(std::move(desktop.openPrinter), m_defaultPrinter)),
      m_practice(std::make_unique<PracticeWindow>(m_drill, m_dialogs,
                                                  desktop.beep ? std::move(desktop.beep)
                                                               : std::function<void()>(QApplication::beep)))
{
    // They come up on the practice window's screen, wherever it stands.
    m_dialogs.centreOver(m_practice.get());
    // None of them is on screen at start: built before the practice window
    // is shown (their pictures decoded, their faces loaded), they would only
    // hold it back from the screen.
    runAfterFirstPaint(*m_practice, [this] { m_dialogs.buildAll(); });
}

Application::~Application() = default;

}  // namespace mokupita
