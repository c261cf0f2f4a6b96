// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's program reading a class folder, without its window:
//   bench_class_folder make <folder> <files>   writes <files> full runs (499
//       answered problems each, every one a different run) with the drill's
//       own writer
//   bench_class_folder read <folder> [threads] lists the folder, reads every
//       file and works out the class's figures once; prints read_ms, files,
//       problems, rss_kib (the peak resident set grown over the reading),
//       held_bytes_per_problem (what the runs read hold, counted)
//   bench_class_folder new <folder> [rounds]   with the folder read, a new
//       run saved into it: prints new_ms per round, the listing again, the
//       changes found, the new file read and the figures worked out again
#include "ClassFolderRun.h"
#include "OwnUsage.h"
#include "desktop/FileWriter.h"
#include "runfiles/ClassFigures.h"
#include "runfiles/ClassFolder.h"

#include <QByteArray>
#include <QString>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace mokupita;

namespace {

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct ClassRead {
    std::vector<PupilRun> runs;
    std::vector<RefusedFile> refused;
};

// Reads the entries, split between `threads` threads, as the window reads
// them off its own thread.
ClassRead readAll(const std::vector<FolderEntry>& entries, unsigned threads)
{
    std::vector<ClassRead> parts(threads);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (std::size_t i = t; i < entries.size(); i += threads) {
                auto result = readRunFile(entries[i]);
                if (auto* run = std::get_if<PupilRun>(&result))
                    parts[t].runs.push_back(std::move(*run));
                else
                    parts[t].refused.push_back(std::get<RefusedFile>(result));
            }
        });
    for (std::thread& worker : workers)
        worker.join();
    ClassRead all = std::move(parts[0]);
    for (unsigned t = 1; t < threads; ++t) {
        std::move(parts[t].runs.begin(), parts[t].runs.end(), std::back_inserter(all.runs));
        std::move(parts[t].refused.begin(), parts[t].refused.end(), std::back_inserter(all.refused));
    }
    return all;
}

std::vector<const PupilRun*> pointers(const std::vector<PupilRun>& runs)
{
    std::vector<const PupilRun*> all;
    all.reserve(runs.size());
    for (const PupilRun& run : runs)
        all.push_back(&run);
    return all;
}

// What the runs read hold on the heap and in place, counted.
std::size_t heldBytes(const std::vector<PupilRun>& runs)
{
    std::size_t bytes = runs.capacity() * sizeof(PupilRun);
    for (const PupilRun& run : runs) {
        bytes += run.run.problems.capacity() * sizeof(SavedProblem);
        // Strings beyond their in-place buffer (15 bytes in libstdc++).
        bytes += run.path.native().capacity() > 15 ? run.path.native().capacity() + 1 : 0;
        bytes += run.pupil.capacity() > 15 ? run.pupil.capacity() + 1 : 0;
    }
    return bytes;
}

int make(const char* folder, int files)
{
    for (int i = 0; i < files; ++i)
        writeWholeFile(QString::fromLocal8Bit(folder) + QStringLiteral("/pupil-%1.csv").arg(i, 5, 10, QChar('0')),
                       fileBytes(i));
    return 0;
}

int readFolder(const char* folder, unsigned threads)
{
    const long rssBefore = maxRssKib();
    const double cpuBefore = cpuMs();
    const auto start = std::chrono::steady_clock::now();
    const std::vector<FolderEntry> entries = listClassFolder(folder);
    const ClassRead classRead = readAll(entries, threads);
    const auto all = pointers(classRead.runs);
    const auto tallies = divisorTallies(all);
    const auto missed = mostMissed(all, 10);
    const double ms = msSince(start);
    const double cpu = cpuMs() - cpuBefore;
    std::int64_t problems = 0;
    for (const DivisorTally& tally : tallies)
        problems += tally.answered;
    if (!classRead.refused.empty() || missed.empty()) {
        std::fprintf(stderr, "bench_class_folder: %zu files refused (%s)\n", classRead.refused.size(),
                     classRead.refused.empty() ? "none missed" : classRead.refused[0].reason.c_str());
        return 1;
    }
    std::printf("read_ms %.3f\ncpu_ms %.3f\nfiles %zu\nproblems %lld\nrss_kib %ld\nheld_bytes_per_problem %.2f\n", ms,
                cpu, classRead.runs.size(), static_cast<long long>(problems), maxRssKib() - rssBefore,
                static_cast<double>(heldBytes(classRead.runs)) / static_cast<double>(problems));
    return 0;
}

int newFile(const char* folder, int rounds)
{
    std::vector<FolderEntry> listing = listClassFolder(folder);
    ClassRead classRead = readAll(listing, 1);
    const QByteArray bytes = fileBytes(999999);
    for (int round = 0; round < rounds; ++round) {
        const QString path = QString::fromLocal8Bit(folder) + QStringLiteral("/new-%1.csv").arg(round);
        writeWholeFile(path, bytes);
        const auto start = std::chrono::steady_clock::now();
        std::vector<FolderEntry> now = listClassFolder(folder);
        const FolderChanges changes = compareListings(listing, now);
        for (const FolderEntry& entry : changes.addedOrChanged) {
            auto result = readRunFile(entry);
            if (auto* run = std::get_if<PupilRun>(&result))
                classRead.runs.push_back(std::move(*run));
        }
        const auto all = pointers(classRead.runs);
        const auto tallies = divisorTallies(all);
        const auto missed = mostMissed(all, 10);
        const double ms = msSince(start);
        listing = std::move(now);
        if (changes.addedOrChanged.size() != 1 || tallies.empty() || missed.empty()) {
            std::fprintf(stderr, "bench_class_folder: %zu changes found\n", changes.addedOrChanged.size());
            return 1;
        }
        std::printf("new_ms %.3f\n", ms);
    }
    // The folder as it was, for the next figures.
    for (int round = 0; round < rounds; ++round)
        std::remove((std::string(folder) + "/new-" + std::to_string(round) + ".csv").c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "make") == 0)
        return make(argv[2], std::atoi(argv[3]));
    if (argc >= 3 && std::strcmp(argv[1], "read") == 0)
        return readFolder(argv[2], argc > 3 ? static_cast<unsigned>(std::max(1, std::atoi(argv[3]))) : 1);
    if (argc >= 3 && std::strcmp(argv[1], "new") == 0)
        return newFile(argv[2], argc > 3 ? std::max(1, std::atoi(argv[3])) : 20);
    std::fprintf(
        stderr,
        "usage: bench_class_folder make <folder> <files> | read <folder> [threads] | new <folder> [rounds]\n");
    return 2;
}
