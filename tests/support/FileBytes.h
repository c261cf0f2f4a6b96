// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file as the tests read what the program wrote: its bytes.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace mokupita {

// The whole file at `path`; empty when there is none.
inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace mokupita
