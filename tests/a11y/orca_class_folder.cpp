// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the class folder the Orca run of the teacher's program opens: three
// runs played through the drill's own operations and saved by its own file
// writer, with counts the run listens for.
//   orca_class_folder <folder>
#include "tests/support/ClassFolderMaker.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>

#include <cstdio>

using namespace mokupita;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: orca_class_folder <folder>\n", stderr);
        return 2;
    }
    const QString folder = QFile::decodeName(argv[1]);
    QDir().mkpath(folder);
    const QDate day(2026, 12, 1);
    // Sorted by name: あおい 12 of 15, けんた 19 of 22, さくら 9 of 9.
    saveRun(folder, QStringLiteral("あおい"), playRun({9, 1, 0, 0}, 15, [](int k) { return k % 5 == 0; }),
            QDateTime(day, QTime(10, 21)));
    saveRun(folder, QStringLiteral("けんた"), playRun({9, 2, 0, 0}, 22, [](int k) { return k % 7 == 0; }),
            QDateTime(day, QTime(10, 22)));
    saveRun(folder, QStringLiteral("さくら"), playRun({9, 3, 0, 0}, 9, [](int) { return false; }),
            QDateTime(day, QTime(10, 23)));
    return 0;
}
