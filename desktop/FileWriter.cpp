// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileWriter.h"

#include "DesktopWords.h"
#include "errors/AppError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace mokupita {

namespace {
[[noreturn]] void cannotCreate(const QString& path)
{
    throw AppError(DesktopWords::kCannotCreateFile.arg(QDir::toNativeSeparators(path)).toStdString());
}
}  // namespace

void writeWholeFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    // A file that may not be written keeps its content, even where the folder
    // would let a new file take its place.
    if (target.exists() && (!target.isFile() || !target.isWritable()))
        cannotCreate(path);

    QSaveFile file(path);
    // A folder may let the pupil replace a file that is there but create no
    // new one (a shared class folder). Only there the existing file is
    // written in place; wherever a new file can be made, it still is.
    file.setDirectWriteFallback(true);
    // Unbuffered, so that a write the disk takes only in part says so here;
    // through the buffer, a short write at commit went unnoticed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        cannotCreate(path);
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw AppError(DesktopWords::kWriteFailed.toStdString());
}

}  // namespace mokupita
