// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportFlow.h"

#include "ComputerName.h"
#include "NamePrompt.h"
#include "ResultsReport.h"
#include "ResultsWindow.h"
#include "ShowModal.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <string>

namespace mokupita {

void showResultsReport(QWidget* parent, ResultsWindow& results, const Drill& drill)
{
    const QString name = askPupilName(parent, QString::fromStdString(computerName()));
    // The rate takes the desktop's decimal separator, as Qt reads the locale.
    const std::string decimalSeparator = QLocale().decimalPoint().toStdString();
    QStringList report;
    for (const std::string& line : reportLines(drill, name.toStdString(), decimalSeparator))
        report << QString::fromStdString(line);
    results.setReport(report);
    showModal(results);
}

}  // namespace mokupita
