// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeDialogs.h"

#include "DialogLook.h"
#include "ResultsWindow.h"
#include "RightAnswerDialog.h"
#include "SaveDialog.h"
#include "WrongAnswerDialog.h"

#include <QPrinter>

#include <utility>

namespace {

// Builds the window in `slot` unless it is there, placed over `over`.
template <typename Window, typename... Args>
Window& Built(std::unique_ptr<Window>& slot, QWidget* over, Args&&... args)
{
    if (!slot) {
        slot = std::make_unique<Window>(std::forward<Args>(args)...);
        CentreOnScreenOf(*slot, over);
    }
    return *slot;
}

}  // namespace

PracticeDialogs::PracticeDialogs(PrinterSource openPrinter) : openPrinter(std::move(openPrinter)) {}

PracticeDialogs::~PracticeDialogs() = default;

void PracticeDialogs::CentreOver(QWidget* window)
{
    centreOver = window;
}

WrongAnswerDialog& PracticeDialogs::WrongAnswer()
{
    return Built(wrongAnswer, centreOver);
}

RightAnswerDialog& PracticeDialogs::RightAnswer()
{
    return Built(rightAnswer, centreOver);
}

ResultsWindow& PracticeDialogs::Results()
{
    return Built(results, centreOver, openPrinter);
}

SaveDialog& PracticeDialogs::Save()
{
    return Built(save, centreOver);
}

void PracticeDialogs::BuildAll()
{
    WrongAnswer();
    RightAnswer();
    Results();
}
