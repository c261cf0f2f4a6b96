// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeDialogs.h"

#include "DialogLook.h"
#include "ReportFlow.h"
#include "ResultsWindow.h"
#include "RightAnswerDialog.h"
#include "SaveDialog.h"
#include "SaveFlow.h"
#include "Words.h"
#include "WrongAnswerDialog.h"
#include "desktop/ScreenCentring.h"
#include "desktop/ShowModal.h"

#include <QPrinter>

#include <utility>

namespace mokupita {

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

void PracticeDialogs::showRightAnswer()
{
    showModal(rightAnswer());
}

void PracticeDialogs::showWrongAnswer(int quotient, int remainder)
{
    wrongAnswer().setAnswerLine(Words::answerLine(quotient, remainder));
    showModal(wrongAnswer());
}

void PracticeDialogs::saveResults(QWidget* parent, const Drill& drill)
{
    saveResultsFile(parent, save(), drill);
}

void PracticeDialogs::showResults(QWidget* parent, const Drill& drill)
{
    showResultsReport(parent, results(), drill);
}

}  // namespace mokupita
