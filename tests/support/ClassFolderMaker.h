// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Class folders for the teacher's program's tests: runs played through the
// drill's own operations and saved by the drill's own file writer, with what
// the class window should make of them.
#include "KnownRun.h"
#include "desktop/FileWriter.h"
#include "drill/Drill.h"
#include "results/ResultsFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>

#include <functional>
#include <string>

namespace mokupita {

// A run of `count` answered problems drawn from `time`: problem k is
// answered wrong (one more than the quotient) where wrong(k) says so, right
// otherwise. The next problem is shown, as when the pupil saves.
inline Drill playRun(TimeOfDay time, int count, const std::function<bool(int)>& wrong)
{
    Drill drill(stoppedClock(time));
    drill.reseed();
    for (int k = 1; k <= count; ++k) {
        const Problem p = drill.drawNext().value();
        const int quotient = wrong(k) ? p.quotient + 1 : p.quotient;
        if (drill.checkAnswer(std::to_string(quotient), std::to_string(p.remainder)).kind
            == CheckOutcome::Kind::Right)
            drill.countRightAnswer();
    }
    drill.drawNext();
    return drill;
}

// Saves the run into `folder` as the drill saves it (the subfolder is made
// first where `name` has one), stamped with `saved`.
inline QString saveRun(const QString& folder, const QString& name, const Drill& run, const QDateTime& saved)
{
    const QString path = folder + u'/' + name + QStringLiteral(".csv");
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeWholeFile(path, QByteArray::fromStdString(resultsFileBytes(resultsFileLines(run))));
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(saved, QFileDevice::FileModificationTime);
    return path;
}

}  // namespace mokupita
