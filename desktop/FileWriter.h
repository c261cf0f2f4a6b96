// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

namespace mokupita {

// Writes `bytes` as the whole content of the file at `path`. The content goes
// to a new file beside it first and takes the old file's place only once all
// of it is on disk, so a failure never leaves a file half-written. Only in a
// folder that refuses new files but lets the existing one be written is that
// file written in place. Throws AppError with the message the user is shown.
void writeWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace mokupita
