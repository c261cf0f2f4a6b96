// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The jobs that the sandbox's capture queue has kept (tests/infra/cups-sandbox):
// one file per job, named <job-id>.pdf, in the folder the test is handed.
#include <QDir>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace mokupita {

// The capture queue's folder, from the test's environment.
inline QString captureDir()
{
    return qEnvironmentVariable("MOKUPITA_CAPTURE_DIR");
}

// The kept jobs, oldest first. A job still being written has a hidden name
// and is not listed.
inline QStringList capturedJobs()
{
    QStringList jobs = QDir(captureDir()).entryList(QDir::Files);
    std::sort(jobs.begin(), jobs.end(), [](const QString& a, const QString& b) {
        return a.section(u'.', 0, 0).toInt() < b.section(u'.', 0, 0).toInt();
    });
    return jobs;
}

// The jobs kept since `before` was listed, as paths.
inline QStringList jobsSince(const QStringList& before)
{
    QStringList fresh;
    for (const QString& job : capturedJobs())
        if (!before.contains(job))
            fresh << QDir(captureDir()).filePath(job);
    return fresh;
}

}  // namespace mokupita
