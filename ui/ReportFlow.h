// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Showing the results report: the pupil's name asked for, then the report
// laid out in the results window, shown modally.
class QWidget;

namespace mokupita {

class Drill;

class ResultsWindow;

// Asks the pupil's name (the computer's name offered; キャンセル keeps it),
// hands `results` the run's report and shows it until it closes. `parent` is
// the window the name prompt comes up over.
void showResultsReport(QWidget* parent, ResultsWindow& results, const Drill& drill);

}  // namespace mokupita
