// SPDX-License-Identifier: GPL-3.0-or-later
// What the teacher's program costs while nothing changes in the folder it
// watches, without its window:
//   bench_idle_look <folder> [seconds]
//       the folder opened in a WatchedFolder without change events (as on a
//       network share, where the looks alone find new runs) and read once;
//       then `seconds` (default 30) of its own looks at the unchanged folder.
//       Prints files, looks, idle_cpu_percent (processor time of every
//       thread over the wall time, in per cent of one core), whole_look_ms
//       and whole_look_cpu_ms (one look that lists every file and compares
//       it with what was seen, median of 7), quick_look_ms (the folders'
//       own times compared, median of 101), stat_all_ms (the bare stat of
//       every file, once, median of 7: the floor of any look that checks
//       every file), and each of the last three as a share of one core at
//       one look every WatchedFolder::kPollInterval (*_percent).
#include "OwnUsage.h"
#include "teacher/FolderLook.h"
#include "teacher/WatchedFolder.h"

#include <QCoreApplication>
#include <QString>
#include <QTimer>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

using namespace mokupita;

namespace {

using Steady = std::chrono::steady_clock;

double msSince(Steady::time_point start)
{
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median wall time of `rounds` calls, and of their processor time.
std::pair<double, double> timed(int rounds, const std::function<void()>& work)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int round = 0; round < rounds; ++round) {
        const double cpuStart = cpuMs();
        const Steady::time_point start = Steady::now();
        work();
        wall.push_back(msSince(start));
        cpu.push_back(cpuMs() - cpuStart);
    }
    return {median(wall), median(cpu)};
}

double percentOfPolls(double ms)
{
    const double interval = std::chrono::duration<double, std::milli>(WatchedFolder::kPollInterval).count();
    return ms * 100.0 / interval;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_idle_look <folder> [seconds]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 30;

    WatchedFolder watched(nullptr);
    std::size_t files = 0;
    int looks = 0;
    bool read = false;
    QObject::connect(&watched, &WatchedFolder::looked, &app, [&](FolderLook& look, bool fresh) {
        if (fresh) {
            files = look.read.size();
            read = true;
            app.quit();
        }
    });
    QObject::connect(&watched, &WatchedFolder::lookBegun, &app, [&] { ++looks; });
    watched.open({folder});
    QCoreApplication::exec();
    if (!read || !watched.missingPaths().isEmpty()) {
        std::fprintf(stderr, "bench_idle_look: %s not read\n", argv[1]);
        return 1;
    }

    looks = 0;
    const double cpuStart = cpuMs();
    const Steady::time_point start = Steady::now();
    QTimer::singleShot(std::chrono::seconds(seconds), &app, &QCoreApplication::quit);
    QCoreApplication::exec();
    const double idlePercent = (cpuMs() - cpuStart) * 100.0 / msSince(start);

    // The same folder looked at by hand, as each kind of look does.
    const std::vector<std::filesystem::path> sources{std::filesystem::path(argv[1])};
    FolderLook first = lookAt(sources, {}, {});
    const SeenFiles seen = std::move(first.seen);
    const auto [wholeMs, wholeCpuMs] = timed(7, [&] {
        const FolderLook look = lookAt(sources, seen, {});
        if (!look.read.empty() || !look.gone.empty())
            std::fprintf(stderr, "bench_idle_look: the folder changed\n");
    });
    const FolderTimes times = folderTimes(first.folders);
    const auto [quickMs, quickCpuMs] = timed(101, [&] {
        if (folderTimes(first.folders) != times)
            std::fprintf(stderr, "bench_idle_look: a folder changed\n");
    });
    const auto [statMs, statCpuMs] = timed(7, [&] {
        struct stat st {};
        for (const auto& [path, stamp] : seen)
            if (stat(path.c_str(), &st) != 0)
                std::fprintf(stderr, "bench_idle_look: %s gone\n", path.c_str());
    });
    std::printf("files %zu\nlooks %d\nidle_cpu_percent %.3f\nwhole_look_ms %.3f\nwhole_look_cpu_ms %.3f\n"
                "whole_look_percent %.3f\nquick_look_ms %.4f\nquick_look_percent %.4f\nstat_all_ms %.3f\n"
                "stat_all_percent %.3f\n",
                files, looks, idlePercent, wholeMs, wholeCpuMs, percentOfPolls(wholeCpuMs), quickMs,
                percentOfPolls(quickCpuMs), statMs, percentOfPolls(statCpuMs));
    return 0;
}
