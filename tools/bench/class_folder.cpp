// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's program reading a class folder, without its window:
//   bench_class_folder make <folder> <files> [<pupils> <lessons> [folders]]
//       writes <files> full runs (499 answered problems each, every one a
//       different run) with the drill's own writer; with <pupils> and
//       <lessons>, as a class saves them over a term (termFiles): named for
//       the pupil and the lesson's date, in the class folder or with
//       "folders" in a folder per pupil, dated on the lesson days
//   bench_class_folder read <folder> [threads] lists the folder, reads every
//       file and works out the class's figures once; prints read_ms, files,
//       problems, rss_kib (the peak resident set grown over the reading),
//       held_bytes_per_problem (what the runs read hold, counted)
//   bench_class_folder new <folder> [rounds]   with the folder read, a new
//       run saved into it: prints new_ms per round, the listing again, the
//       changes found, the new file read and the figures worked out again
//   bench_class_folder records <folder>        the folder read as the
//       window's worker reads it (lookAt) and merged into the class records
//       (ClassRecords, every figure worked out, the models filled, no
//       window): prints look_ms, records_ms, total_ms, cpu_ms, names_ms (the
//       runs' pupils found from their names alone, timed apart), files,
//       pupils, days, rss_kib, held_bytes_per_problem
//   bench_class_folder records-new <folder> [rounds]
//       with the folder in the class records, a new run saved into it each
//       round: prints records_new_ms (the look that finds and reads it, on
//       a pool's thread as the window's worker looks, and the records
//       merging it), of which look_new_ms and records_only_new_ms (with its
//       processor time, records_only_cpu_ms: the window's thread's part),
//       rss_now_kib after each round; at the end rss_per_new_kib, what the
//       resident set grew by per new run over the last two thirds of the
//       rounds, beside held_per_new_kib (what the new run holds) and
//       file_kib (the file's size), and the heap's own count of the same
//       (in_use_per_new_kib, heap_per_new_kib). BENCH_ARENAS=one caps
//       malloc's arenas at one (here and for records), to compare
//   bench_class_folder views <folder> [rounds] the class table of the whole
//       folder and of its last lesson, built as the records build it, each
//       model sorted as the window sorts it: prints, per round and period
//       (all, day), pupils_ms (pupilRows and the pupils' model filled and
//       sorted), of which pupil_rows_ms, and runs_ms (the runs' model filled
//       and sorted)
//   bench_class_folder lessons <folder> [rounds]
//       with the folder in the class records and the class table's two
//       models sorted as the window sorts them, the last lesson shown and
//       the whole folder again (ClassRecords::showDay): prints show_day_ms
//       and show_all_ms
#include "ClassFolderRun.h"
#include "OwnUsage.h"
#include "desktop/FileWriter.h"
#include "runfiles/ClassFigures.h"
#include "runfiles/ClassFolder.h"
#include "teacher/CellTableModel.h"
#include "teacher/ClassRecords.h"
#include "teacher/ClassTableModel.h"
#include "teacher/FolderLook.h"
#include "teacher/LessonFigures.h"
#include "teacher/PupilName.h"
#include "teacher/PupilTableModel.h"
#include "teacher/RefusedFilesModel.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSortFilterProxyModel>
#include <QString>
#include <QThreadPool>

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <map>
#include <set>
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

int makeTerm(const char* folder, int files, int pupils, int lessons, bool folderPerPupil)
{
    const QString base = QString::fromLocal8Bit(folder) + u'/';
    const std::vector<TermFile> term = termFiles(files, pupils, lessons, folderPerPupil);
    for (std::size_t i = 0; i < term.size(); ++i) {
        const QString path = base + term[i].relativePath;
        if (folderPerPupil)
            QDir().mkpath(QFileInfo(path).absolutePath());
        writeWholeFile(path, fileBytes(static_cast<int>(i)));
        const timespec times[2] = {{term[i].savedAtSeconds, 0}, {term[i].savedAtSeconds, 0}};
        if (utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0) {
            std::perror("bench_class_folder: utimensat");
            return 1;
        }
    }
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

std::vector<std::filesystem::path> sourcesOf(const char* folder)
{
    return {std::filesystem::absolute(folder)};
}

std::size_t heldBytes(const FolderLook& look, std::int64_t& problems)
{
    std::size_t bytes = 0;
    problems = 0;
    for (const ReadOutcome& read : look.read)
        if (const auto* run = std::get_if<PupilRun>(&read.outcome)) {
            bytes += sizeof(PupilRun) + run->run.problems.capacity() * sizeof(SavedProblem);
            bytes += run->path.native().capacity() > 15 ? run->path.native().capacity() + 1 : 0;
            bytes += run->pupil.capacity() > 15 ? run->pupil.capacity() + 1 : 0;
            problems += run->run.answeredCount;
        }
    return bytes;
}

// Processor time of the calling thread alone, user and system, ms.
double threadCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return (static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3)
           + (static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3);
}

// malloc's arenas as glibc makes them, as the class program has them; with
// BENCH_ARENAS=one, capped at one, to compare (every thread then allocates
// from the main heap, and the reading threads wait for each other there).
void arenasAsTheProgram()
{
    const char* arenas = std::getenv("BENCH_ARENAS");
    if (arenas != nullptr && std::strcmp(arenas, "one") == 0)
        mallopt(M_ARENA_MAX, 1);
}

int readRecords(const char* folder)
{
    arenasAsTheProgram();
    const long rssBefore = maxRssKib();
    const double cpuBefore = cpuMs();
    const auto start = std::chrono::steady_clock::now();
    // As the window's worker looks, with its helpers.
    FolderLook look = lookAt(sourcesOf(folder), {}, {});
    const double lookMs = msSince(start);
    std::int64_t problems = 0;
    const std::size_t held = heldBytes(look, problems);
    const std::size_t files = look.read.size();
    // Whose each run is, from its name alone: the part of the merging that
    // pupilOfRun and pupilKey take (timed apart, outside the total).
    QStringList names;
    for (const ReadOutcome& read : look.read)
        names << QString::fromStdString(read.entry.shownName);
    const auto recordsStart = std::chrono::steady_clock::now();
    const double recordsCpuBefore = threadCpuMs();
    ClassRecords records;
    records.setOpened({QString::fromLocal8Bit(folder)});
    records.takeLook(look, true);
    const double recordsMs = msSince(recordsStart);
    const double recordsCpuMs = threadCpuMs() - recordsCpuBefore;
    const double totalMs = msSince(start);
    const double cpu = cpuMs() - cpuBefore;
    const long rss = maxRssKib() - rssBefore;
    const auto namesStart = std::chrono::steady_clock::now();
    std::set<QString> keys;
    for (const QString& name : names)
        keys.insert(pupilKey(pupilOfRun(name)));
    const double namesMs = msSince(namesStart);
    if (records.runs()->rowCount() != static_cast<int>(files) || records.refused()->rowCount() != 0
        || static_cast<int>(keys.size()) != records.pupilsKnown()) {
        std::fprintf(stderr, "bench_class_folder: %d runs of %zu files, %d refused, %d pupils of %zu\n",
                     records.runs()->rowCount(), files, records.refused()->rowCount(), records.pupilsKnown(),
                     keys.size());
        return 1;
    }
    std::printf("records_cpu_ms %.3f\n", recordsCpuMs);
    std::printf("look_ms %.3f\nrecords_ms %.3f\ntotal_ms %.3f\ncpu_ms %.3f\nnames_ms %.3f\nfiles %zu\npupils %d\n"
                "days %lld\nrss_kib %ld\nheld_bytes_per_problem %.2f\n",
                lookMs, recordsMs, totalMs, cpu, namesMs, files, records.pupilsKnown(),
                static_cast<long long>(records.days().size()), rss,
                static_cast<double>(held) / static_cast<double>(problems));
    return 0;
}

// The resident set now, KiB.
long rssNowKib()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int recordsNew(const char* folder, int rounds)
{
    arenasAsTheProgram();
    const std::vector<std::filesystem::path> sources = sourcesOf(folder);
    FolderLook first = lookAt(sources, {}, {});
    SeenFiles seen = std::move(first.seen);
    ClassRecords records;
    records.setOpened({QString::fromLocal8Bit(folder)});
    records.takeLook(first, true);
    const QByteArray bytes = fileBytes(999999);
    // From the end of the first third of the rounds on: the heap grows in
    // steps over the first looks (the seen files copied, the listing, the
    // worker's own arena), which is no new file's cost.
    const int warmUp = rounds / 3;
    long rssBefore = 0;
    struct mallinfo2 heapBefore {};
    std::size_t heldNew = 0;
    for (int round = 0; round < rounds; ++round) {
        const int before = records.runs()->rowCount();
        writeWholeFile(QString::fromLocal8Bit(folder) + QStringLiteral("/new-%1.csv").arg(round), bytes);
        const auto start = std::chrono::steady_clock::now();
        // On a pool's thread, as the window's worker looks: what the look
        // allocates there is freed here, on the window's thread.
        std::promise<FolderLook> looked;
        std::future<FolderLook> lookDone = looked.get_future();
        QThreadPool::globalInstance()->start([&] { looked.set_value(lookAt(sources, seen, {})); });
        FolderLook look = lookDone.get();
        const double lookMs = msSince(start);
        seen = std::move(look.seen);
        std::int64_t problems = 0;
        heldNew += heldBytes(look, problems);
        const auto recordsStart = std::chrono::steady_clock::now();
        const double threadCpuBefore = threadCpuMs();
        records.takeLook(look, false);
        const double recordsCpuMs = threadCpuMs() - threadCpuBefore;
        const double ms = msSince(start);
        const double recordsMs = msSince(recordsStart);
        if (records.runs()->rowCount() != before + 1) {
            std::fprintf(stderr, "bench_class_folder: %d runs, %d before the new file\n", records.runs()->rowCount(),
                         before);
            return 1;
        }
        if (round == warmUp) {
            rssBefore = rssNowKib();
            heapBefore = mallinfo2();
            heldNew = 0;
        }
        std::printf("records_new_ms %.3f\nlook_new_ms %.3f\nrecords_only_new_ms %.3f\nrecords_only_cpu_ms %.3f\n"
                    "rss_now_kib %ld\n",
                    ms, lookMs, recordsMs, recordsCpuMs, rssNowKib());
    }
    // What the process grew by for each new file, beside what the new run
    // itself holds (its problems and strings) and the file's size.
    // The heap's own count: the bytes in use, and what malloc holds from the
    // system (its arenas and the large blocks it maps apart), per new run.
    const struct mallinfo2 heapAfter = mallinfo2();
    const auto perNewKib = [&](std::size_t before, std::size_t after) {
        return rounds > warmUp + 1
                   ? (static_cast<double>(after) - static_cast<double>(before)) / 1024.0 / (rounds - warmUp - 1)
                   : 0.0;
    };
    std::printf("in_use_per_new_kib %.2f\nheap_per_new_kib %.2f\n",
                perNewKib(heapBefore.uordblks + heapBefore.hblkhd, heapAfter.uordblks + heapAfter.hblkhd),
                perNewKib(heapBefore.arena + heapBefore.hblkhd, heapAfter.arena + heapAfter.hblkhd));
    std::printf("rss_per_new_kib %.2f\nheld_per_new_kib %.2f\nfile_kib %.2f\n",
                rounds > warmUp + 1 ? static_cast<double>(rssNowKib() - rssBefore) / (rounds - warmUp - 1) : 0.0,
                rounds > warmUp + 1 ? static_cast<double>(heldNew) / 1024.0 / (rounds - warmUp - 1) : 0.0,
                static_cast<double>(bytes.size()) / 1024.0);
    for (int round = 0; round < rounds; ++round)
        std::remove((std::string(folder) + "/new-" + std::to_string(round) + ".csv").c_str());
    return 0;
}

// A table's model sorted as the class window sorts it: by the sort role,
// names without regard to case, by the first column to begin with.
void sortAsTheWindow(QSortFilterProxyModel& sorted, QAbstractItemModel& model)
{
    sorted.setSourceModel(&model);
    sorted.setSortRole(CellTableModel::kSortRole);
    sorted.setSortCaseSensitivity(Qt::CaseInsensitive);
    sorted.sort(0, Qt::AscendingOrder);
}

int views(const char* folder, int rounds)
{
    FolderLook look = lookAt(sourcesOf(folder), {}, {});
    std::vector<PupilRun> runs;
    for (ReadOutcome& read : look.read)
        if (auto* run = std::get_if<PupilRun>(&read.outcome))
            runs.push_back(std::move(*run));
    // The runs as the class records hold them: each with its pupil (the
    // pupils in the order of their shown names) and its local day.
    std::map<QString, QStringList> formsByKey;
    std::vector<QString> keyOfRun;
    for (const PupilRun& run : runs) {
        const QString form = pupilOfRun(QString::fromStdString(run.pupil));
        keyOfRun.push_back(pupilKey(form));
        formsByKey[keyOfRun.back()] << form;
    }
    std::vector<std::pair<QString, QString>> pupils;  // shown name, key
    for (const auto& [key, forms] : formsByKey)
        pupils.emplace_back(shownPupilName(forms), key);
    std::sort(pupils.begin(), pupils.end(), [](const auto& a, const auto& b) {
        const int order = a.first.compare(b.first, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.second < b.second;
    });
    QStringList names;
    QHash<QString, int> pupilOf;
    for (const auto& [name, key] : pupils) {
        pupilOf.insert(key, static_cast<int>(names.size()));
        names << name;
    }
    std::vector<RecordedRun> recorded;
    QDate lastDay;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const QDate day = QDateTime::fromSecsSinceEpoch(runs[k].savedAtSeconds).date();
        recorded.push_back({&runs[k], pupilOf.value(keyOfRun[k]), day});
        lastDay = std::max(lastDay, day);
    }

    PupilTableModel pupilModel;
    ClassTableModel runModel;
    QSortFilterProxyModel sortedPupils;
    QSortFilterProxyModel sortedRuns;
    sortAsTheWindow(sortedPupils, pupilModel);
    sortAsTheWindow(sortedRuns, runModel);
    for (int round = 0; round < rounds; ++round) {
        for (const QDate day : {QDate(), lastDay}) {
            const char* period = day.isNull() ? "all" : "day";
            auto start = std::chrono::steady_clock::now();
            std::vector<PupilRow> rows = pupilRows(recorded, names, day);
            const double rowsMs = msSince(start);
            pupilModel.setRows(std::move(rows));
            const double pupilsMs = msSince(start);
            start = std::chrono::steady_clock::now();
            std::vector<const PupilRun*> inPeriod;
            for (const RecordedRun& run : recorded)
                if (day.isNull() || run.day == day)
                    inPeriod.push_back(run.run);
            runModel.setRuns(std::move(inPeriod));
            const double runsMs = msSince(start);
            if (sortedPupils.rowCount() == 0 || sortedRuns.rowCount() == 0) {
                std::fprintf(stderr, "bench_class_folder: no rows in the period\n");
                return 1;
            }
            std::printf("pupils_%s_ms %.3f\npupil_rows_%s_ms %.3f\nruns_%s_ms %.3f\npupils_%s %d\nruns_%s %d\n",
                        period, pupilsMs, period, rowsMs, period, runsMs, period, sortedPupils.rowCount(), period,
                        sortedRuns.rowCount());
        }
    }
    return 0;
}

// Each change of the lesson a function of its own, for callgrind to count
// apart (--toggle-collect='*showLastLesson*', '*showWholeFolder*').
[[gnu::noinline]] void showLastLesson(ClassRecords& records, QDate day)
{
    records.showDay(day);
}

[[gnu::noinline]] void showWholeFolder(ClassRecords& records)
{
    records.showDay(QDate());
}

// The lesson changed in the class records, to the last lesson and back to
// the whole folder, with the class table's two models sorted as the window
// sorts them (no window).
int lessons(const char* folder, int rounds)
{
    FolderLook look = lookAt(sourcesOf(folder), {}, {});
    ClassRecords records;
    QSortFilterProxyModel sortedPupils;
    QSortFilterProxyModel sortedRuns;
    sortAsTheWindow(sortedPupils, *records.pupils());
    sortAsTheWindow(sortedRuns, *records.runs());
    records.setOpened({QString::fromLocal8Bit(folder)});
    records.takeLook(look, true);
    if (records.days().isEmpty()) {
        std::fprintf(stderr, "bench_class_folder: no days\n");
        return 1;
    }
    const QDate last = records.days().constFirst();
    for (int round = 0; round < rounds; ++round) {
        auto start = std::chrono::steady_clock::now();
        showLastLesson(records, last);
        const double dayMs = msSince(start);
        const int dayRows = sortedRuns.rowCount();
        start = std::chrono::steady_clock::now();
        showWholeFolder(records);
        const double allMs = msSince(start);
        if (dayRows == 0 || dayRows == sortedRuns.rowCount()) {
            std::fprintf(stderr, "bench_class_folder: %d runs on the day, %d in all\n", dayRows,
                         sortedRuns.rowCount());
            return 1;
        }
        std::printf("show_day_ms %.3f\nshow_all_ms %.3f\n", dayMs, allMs);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc >= 6 && std::strcmp(argv[1], "make") == 0)
        return makeTerm(argv[2], std::atoi(argv[3]), std::max(1, std::atoi(argv[4])), std::max(1, std::atoi(argv[5])),
                        argc > 6 && std::strcmp(argv[6], "folders") == 0);
    if (argc >= 4 && std::strcmp(argv[1], "make") == 0)
        return make(argv[2], std::atoi(argv[3]));
    if (argc >= 3 && std::strcmp(argv[1], "records") == 0)
        return readRecords(argv[2]);
    if (argc >= 3 && std::strcmp(argv[1], "records-new") == 0)
        return recordsNew(argv[2], argc > 3 ? std::max(1, std::atoi(argv[3])) : 20);
    if (argc >= 3 && std::strcmp(argv[1], "lessons") == 0)
        return lessons(argv[2], argc > 3 ? std::max(1, std::atoi(argv[3])) : 7);
    if (argc >= 3 && std::strcmp(argv[1], "views") == 0)
        return views(argv[2], argc > 3 ? std::max(1, std::atoi(argv[3])) : 7);
    if (argc >= 3 && std::strcmp(argv[1], "read") == 0)
        return readFolder(argv[2], argc > 3 ? static_cast<unsigned>(std::max(1, std::atoi(argv[3]))) : 1);
    if (argc >= 3 && std::strcmp(argv[1], "new") == 0)
        return newFile(argv[2], argc > 3 ? std::max(1, std::atoi(argv[3])) : 20);
    std::fprintf(
        stderr,
        "usage: bench_class_folder make <folder> <files> [<pupils> <lessons> [folders]] | read <folder> [threads]"
        " | new <folder> [rounds] | records <folder> | records-new <folder> [rounds] | views <folder> [rounds]"
        " | lessons <folder> [rounds]\n");
    return 2;
}
