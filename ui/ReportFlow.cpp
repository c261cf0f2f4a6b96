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

void ShowResultsReport(QWidget* parent, ResultsWindow& results, const Drill& run)
{
    const QString name = AskPupilName(parent, QString::fromStdString(ComputerName()));
    // The rate takes the desktop's decimal separator, as Qt reads the locale.
    const std::string decimalSeparator = QLocale().decimalPoint().toStdString();
    QStringList report;
    for (const std::string& line : ReportLines(run, name.toStdString(), decimalSeparator))
        report << QString::fromStdString(line);
    results.SetReport(report);
    ShowModal(results);
}
