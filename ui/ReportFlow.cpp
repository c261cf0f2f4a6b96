// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportFlow.h"

#include "ComputerName.h"
#include "NamePrompt.h"
#include "ResultsWindow.h"
#include "desktop/ShowModal.h"
#include "results/ResultsReport.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <string>

namespace mokupita {

namespace {

QStringList reportFor(const Drill& drill, const QString& name)
{
    // The rate takes the desktop's decimal separator, as Qt reads the locale.
    const std::string decimalSeparator = QLocale().decimalPoint().toStdString();
    QStringList report;
    for (const std::string& line : reportLines(drill, name.toStdString(), decimalSeparator))
        report << QString::fromStdString(line);
    return report;
}

}  // namespace

void showResultsReport(QWidget* parent, ResultsWindow& results, const Drill& drill)
{
    {
        NamePrompt prompt(parent, QString::fromStdString(computerName()));
        // The results window comes up over the prompt before the prompt
        // goes. Closed first, the prompt would hand the activation back to
        // the window under it for a moment, and a screen reader told of the
        // two activations in either order would say the results window's
        // title or not.
        QObject::connect(&prompt, &NamePrompt::chosen, &results, [&](const QString& name) {
            results.setReport(reportFor(drill, name));
            results.setModal(true);
            results.show();
        });
        prompt.exec();
    }
    showModal(results);
}

}  // namespace mokupita
