// SPDX-License-Identifier: GPL-3.0-or-later
// Building and printing the report of a full 500-problem run to a PDF
// printer, in the fixed-pitch face the results window prints in.
//   bench_print_report [runs] [folder]      (default 10 runs)
// The PDF files are left in `folder` when one is given, to look at.
// Prints per run: report_ms (both), and its parts build_ms (reportLines and
// the lines as Qt text) and print_ms (a PDF printer set up, printLines, the
// file written).
#include "FullRun.h"
#include "desktop/Fonts.h"
#include "desktop/Look.h"
#include "results/ResultsReport.h"
#include "ui/ReportPrinter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace mokupita {

}  // namespace mokupita

using namespace mokupita;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 10;
    if (runs < 1) {
        std::fprintf(stderr, "usage: bench_print_report [runs] [folder]\n");
        return 2;
    }
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "bench_print_report: no temporary folder\n");
        return 1;
    }
    const QString keep = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    prepareLook();
    const Drill drill = playFullRun();
    const QFont font = pixelFont(kGothic, 19);

    QElapsedTimer clock;
    const auto ms = [&clock] { return static_cast<double>(clock.nsecsElapsed()) / 1e6; };
    for (int n = 0; n < runs; ++n) {
        const QString name = QStringLiteral("report-%1.pdf").arg(n);
        const QString path = keep.isEmpty() ? folder.filePath(name) : QDir(keep).filePath(name);
        clock.start();
        QStringList lines;
        for (const std::string& line : reportLines(drill, "bench"))
            lines << QString::fromStdString(line);
        const double built = ms();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printLines(printer, lines, font);
        const double printed = ms();
        if (lines.size() != Drill::kMaxProblems + 4 || QFileInfo(path).size() == 0) {
            std::fprintf(stderr, "bench_print_report: %lld lines, no PDF written\n",
                         static_cast<long long>(lines.size()));
            return 1;
        }
        std::printf("report_ms %.3f\nbuild_ms %.3f\nprint_ms %.3f\n", printed, built, printed - built);
    }
    return 0;
}
