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
Window& built(std::unique_ptr<Window>& slot, QWidget* over, Args&&... args)
{
    if (!slot) {
        slot = std::make_unique<Window>(std::forward<Args>(args)...);
        centreOnScreenOf(*slot, over);
    }
    return *slot;
}

}  // namespace

PracticeDialogs::PracticeDialogs(PrinterSource openPrinter) : m_openPrinter(std::move(openPrinter)) {}

PracticeDialogs::~PracticeDialogs() = default;

void PracticeDialogs::centreOver(QWidget* window)
{
    m_centreOver = window;
}

WrongAnswerDialog& PracticeDialogs::wrongAnswer()
{
    return built(m_wrongAnswer, m_centreOver);
}

RightAnswerDialog& PracticeDialogs::rightAnswer()
{
    return built(m_rightAnswer, m_centreOver);
}

ResultsWindow& PracticeDialogs::results()
{
    return built(m_results, m_centreOver, m_openPrinter);
}

SaveDialog& PracticeDialogs::save()
{
    return built(m_save, m_centreOver);
}

void PracticeDialogs::buildAll()
{
    wrongAnswer();
    rightAnswer();
    results();
}
