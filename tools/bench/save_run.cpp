// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a full 500-problem run: the file's lines, its bytes, and the file
// written, each time into a new file of a temporary folder.
//   bench_save_run [runs]          (default 30)
// Prints per run: save_ms, and its parts lines_ms, bytes_ms, write_ms.
#include "FullRun.h"
#include "desktop/FileWriter.h"
#include "results/ResultsFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace mokupita {

}  // namespace mokupita

using namespace mokupita;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 30;
    if (runs < 1) {
        std::fprintf(stderr, "usage: bench_save_run [runs]\n");
        return 2;
    }
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "bench_save_run: no temporary folder\n");
        return 1;
    }
    const Drill drill = playFullRun();
    if (drill.answeredCount() != Drill::kMaxProblems) {
        std::fprintf(stderr, "bench_save_run: the run holds %d problems\n", drill.answeredCount());
        return 1;
    }

    QElapsedTimer clock;
    const auto ms = [&clock] { return static_cast<double>(clock.nsecsElapsed()) / 1e6; };
    for (int n = 0; n < runs; ++n) {
        const QString path = folder.filePath(QStringLiteral("run-%1.csv").arg(n));
        clock.start();
        const std::vector<std::string> lines = resultsFileLines(drill);
        const double linesDone = ms();
        const std::string bytes = resultsFileBytes(lines);
        const double bytesDone = ms();
        writeWholeFile(path, QByteArray::fromStdString(bytes));
        const double written = ms();
        if (lines.size() != Drill::kMaxProblems + 1) {
            std::fprintf(stderr, "bench_save_run: %zu lines instead of %d\n", lines.size(), Drill::kMaxProblems + 1);
            return 1;
        }
        std::printf("save_ms %.3f\nlines_ms %.3f\nbytes_ms %.3f\nwrite_ms %.3f\n", written, linesDone,
                    bytesDone - linesDone, written - bytesDone);
    }
    return 0;
}
