// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows the practice window opens: the two verdict dialogs, the
// results window and the save dialog, and the ways it opens them. None of them is on screen at start, so
// none is built before the practice window is: start-up builds the first
// three right after its first picture (buildAll), and whichever is asked for
// before then is built at once, so that a pupil never waits for one. The
// save dialog is built at the first save: Qt's file dialog costs more to
// build than the rest of the practice window, and most runs are never saved.
#include "ReportPrinter.h"

#include <memory>

class QWidget;

namespace mokupita {

class Drill;
class ResultsWindow;
class RightAnswerDialog;
class SaveDialog;

class WrongAnswerDialog;

class PracticeDialogs {
public:
    // The results window prints on the printer `openPrinter` gives.
    explicit PracticeDialogs(PrinterSource openPrinter);
    ~PracticeDialogs();
    PracticeDialogs(const PracticeDialogs&) = delete;
    PracticeDialogs& operator=(const PracticeDialogs&) = delete;

    // Each window comes up in the middle of the screen that holds `window`.
    void centreOver(QWidget* window);

    // Each built on its first call, and the same window from then on.
    WrongAnswerDialog& wrongAnswer();
    RightAnswerDialog& rightAnswer();
    ResultsWindow& results();
    SaveDialog& save();

    // Builds whichever of the verdict dialogs and the results window is not
    // built yet, in start-up's order.
    void buildAll();

    // What the practice window opens, each shown modally until it closes.
    // The right answer's ring.
    void showRightAnswer();
    // The wrong answer's cross, with the right quotient and remainder.
    void showWrongAnswer(int quotient, int remainder);
    // The save dialog, then the run's results file (SaveFlow.h); `parent`
    // is the window its questions come up over.
    void saveResults(QWidget* parent, const Drill& drill);
    // The name prompt, then the run's report in the results window
    // (ReportFlow.h).
    void showResults(QWidget* parent, const Drill& drill);

private:
    PrinterSource m_openPrinter;
    QWidget* m_centreOver = nullptr;
    std::unique_ptr<WrongAnswerDialog> m_wrongAnswer;
    std::unique_ptr<RightAnswerDialog> m_rightAnswer;
    std::unique_ptr<ResultsWindow> m_results;
    std::unique_ptr<SaveDialog> m_save;
};

}  // namespace mokupita
