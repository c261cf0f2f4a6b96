// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drill's report as the results window is handed it, for the tests of the
// report and of the window: its lines as QStrings. Needs the results library.
#include "drill/Drill.h"
#include "results/ResultsReport.h"

#include <QString>
#include <QStringList>

#include <string>

namespace mokupita {

// The report of `drill` for the pupil `name`.
inline QStringList reportOf(const Drill& drill, const char* name)
{
    QStringList lines;
    for (const std::string& line : reportLines(drill, name))
        lines << QString::fromStdString(line);
    return lines;
}

}  // namespace mokupita
