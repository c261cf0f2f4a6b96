// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the class folder the Orca run of the teacher's program opens: the
// runs of three pupils over two lessons, played through the drill's own
// operations and saved by its own file writer, with counts the run listens
// for. さくら saves on the first lesson alone.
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
    const QDate first(2026, 12, 1);
    // Sorted by name: あおい 12 of 15, けんた 19 of 22, さくら 9 of 9.
    saveRun(folder, QStringLiteral("あおい"), playRun({9, 1, 0, 0}, 15, [](int k) { return k % 5 == 0; }),
            QDateTime(first, QTime(10, 21)));
    saveRun(folder, QStringLiteral("けんた"), playRun({9, 2, 0, 0}, 22, [](int k) { return k % 7 == 0; }),
            QDateTime(first, QTime(10, 22)));
    saveRun(folder, QStringLiteral("さくら"), playRun({9, 3, 0, 0}, 9, [](int) { return false; }),
            QDateTime(first, QTime(10, 23)));
    // The second lesson, under the names with the day the pupils add: あおい
    // 8 of 10, けんた 7 of 8; over both, けんた has answered 30.
    const QDate second(2026, 12, 3);
    saveRun(folder, QStringLiteral("あおい_1203"), playRun({10, 1, 0, 0}, 10, [](int k) { return k % 5 == 0; }),
            QDateTime(second, QTime(10, 31)));
    saveRun(folder, QStringLiteral("けんた_1203"), playRun({10, 2, 0, 0}, 8, [](int k) { return k % 7 == 0; }),
            QDateTime(second, QTime(10, 32)));
    return 0;
}
