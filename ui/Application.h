// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one object: the run and every window, each created once and
// living as long as it lives. The practice window is handed the run and the
// windows it opens; nothing else reaches them.
#include "PracticeDialogs.h"
#include "ReportPrinter.h"
#include "drill/Drill.h"

#include <functional>
#include <memory>

namespace mokupita {

class PracticeWindow;

// What the program takes from the desktop around it. Tests hand in their own.
struct Desktop {
    // Read at every start of a run, to seed the problems.
    Clock clock = systemTimeOfDay;
    // The system's beep; empty for the desktop's own.
    std::function<void()> beep;
    // The printer of the results; empty for the desktop's default printer as
    // it was at the first print of this run of the program.
    PrinterSource openPrinter;
};

class Application {
public:
    // Creates the practice window, hidden, with the run empty. The windows it
    // opens follow right after its first picture, or as soon as it opens one.
    explicit Application(Desktop desktop = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The main window; the program ends when it closes.
    PracticeWindow& practice() { return *m_practice; }
    // The run, as the windows leave it.
    const Drill& drill() const { return m_drill; }

private:
    Drill m_drill;
    DefaultPrinter m_defaultPrinter;
    PracticeDialogs m_dialogs;
    std::unique_ptr<PracticeWindow> m_practice;
};

}  // namespace mokupita
