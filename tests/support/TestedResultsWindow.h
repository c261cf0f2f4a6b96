// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results window as its tests use it: its controls found by their design
// ids, and the printer of its print button set by the test at any time.
#include "PracticeControls.h"
#include "ui/ReportPrinter.h"
#include "ui/ResultsWindow.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>

namespace mokupita {

struct TestedResultsWindow : ResultsWindow {
    TestedResultsWindow() : ResultsWindow([this] { return printer(); }) {}

    // Where the print button's printer comes from; the desktop's default
    // printer, found afresh for this window, unless the test sets another.
    PrinterSource printer = [this] { return m_defaultPrinter.open(); };

    QFrame* const panel = control<QFrame>(this, "Panel1");
    QPlainTextEdit* const reportEdit = control<QPlainTextEdit>(this, "Memo1");
    QPushButton* const printButton = control<QPushButton>(this, "Button1");
    QPushButton* const closeButton = control<QPushButton>(this, "Button2");

private:
    DefaultPrinter m_defaultPrinter;
};

}  // namespace mokupita
