// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving the run: the save dialog, then the results file written whole
// under the name chosen, with the extension .csv.
class QWidget;

namespace mokupita {

class Drill;

class SaveDialog;

// Asks for a file name with `dialog` and writes the run's results file
// there; asks first before replacing a different file that the .csv name
// would replace. Nothing is written when the pupil cancels. Throws AppError
// when the file cannot be written. `parent` is the window the question
// comes up over.
void saveResultsFile(QWidget* parent, SaveDialog& dialog, const Drill& drill);

}  // namespace mokupita
