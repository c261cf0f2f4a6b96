// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFlow.h"

#include "PracticeQuestions.h"
#include "SaveDialog.h"
#include "desktop/FileWriter.h"
#include "desktop/ShowModal.h"
#include "results/CsvName.h"
#include "results/ResultsFile.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <string>
#include <vector>

namespace mokupita {

void saveResultsFile(QWidget* parent, SaveDialog& dialog, const Drill& drill)
{
    if (showModal(dialog) != QDialog::Accepted)
        return;
    const QString chosen = dialog.selectedFiles().value(0);
    // The dialog offers the name as chosen, not as written, next time.
    dialog.selectFile(chosen);

    const std::vector<std::string> lines = resultsFileLines(drill);
    const QString target = QString::fromStdString(withCsvExtension(chosen.toStdString()));
    // The dialog asked about the name chosen; a different file written in its
    // place is asked about on its own.
    if (target != chosen && QFileInfo::exists(target) && !confirmReplace(parent, dialog.windowTitle(), target))
        return;
    writeWholeFile(target, QByteArray::fromStdString(resultsFileBytes(lines)));
}

}  // namespace mokupita
