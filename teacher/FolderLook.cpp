// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderLook.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace mokupita {

namespace {

// Reading is mostly parsing, so more readers than processors only wait; and
// past a few the disk is what they wait for.
constexpr std::size_t kMostReadHelpers = 3;

// Reads every entry into `read`, in the entries' order. The files are shared
// out among this thread and helpers, one for each further processor (a class
// of 1,000 read at about half the time on two), each taking the next file
// not yet taken. Only this thread reports the progress; false from it stops
// every reader at its next file.
bool readAll(const std::vector<FolderEntry>& entries, std::vector<ReadOutcome>& read, const LookProgress& progress)
{
    read.clear();
    read.resize(entries.size());
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::atomic<bool> stopped{false};
    const auto readNext = [&]() -> bool {
        const std::size_t k = next.fetch_add(1);
        if (k >= entries.size() || stopped.load())
            return false;
        read[k] = {entries[k], readRunFile(entries[k])};
        done.fetch_add(1);
        return true;
    };
    const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t helpers = std::min<std::size_t>({processors - 1, kMostReadHelpers, entries.size() / 2});
    std::vector<std::thread> readers;
    readers.reserve(helpers);
    try {
        for (std::size_t h = 0; h < helpers; ++h)
            readers.emplace_back([&] {
                while (readNext()) {
                }
            });
    } catch (const std::system_error&) {
        // No further thread to be had: the helpers made so far, and this
        // thread, read them all.
    }
    while (!stopped.load()) {
        if (progress && !progress(done.load(), entries.size()))
            stopped.store(true);
        else if (!readNext())
            break;
    }
    for (std::thread& reader : readers)
        reader.join();
    return !stopped.load();
}

}  // namespace

FileStamp stampOf(const FolderEntry& entry)
{
    return {entry.size,
            entry.savedAtSeconds,
            entry.savedAtNanoseconds,
            entry.changedAtSeconds,
            entry.changedAtNanoseconds,
            entry.device,
            entry.inode};
}

FolderLook lookAt(const std::vector<std::filesystem::path>& sources, const SeenFiles& seen,
                  const LookProgress& progress)
{
    FolderLook look;
    std::vector<FolderEntry> toRead;
    for (const std::filesystem::path& source : sources) {
        std::error_code error;
        const std::filesystem::path path = std::filesystem::absolute(source, error).lexically_normal();
        std::vector<FolderEntry> listed;
        if (std::filesystem::is_directory(path, error)) {
            listed = listClassFolder(path);
        } else {
            auto found = listNamedFile(path);
            if (auto* refused = std::get_if<RefusedFile>(&found)) {
                // Refused again on every look: it is reported once, as new.
                FolderEntry entry;
                entry.path = path;
                entry.shownName = path.filename().string();
                if (!seen.contains(path))
                    look.read.push_back({entry, std::move(*refused)});
                look.seen[path] = {};
                continue;
            }
            listed.push_back(std::get<FolderEntry>(std::move(found)));
        }
        for (FolderEntry& entry : listed) {
            const FileStamp stamp = stampOf(entry);
            if (look.seen.contains(entry.path))
                continue;  // named twice (a folder and a file in it)
            look.seen[entry.path] = stamp;
            const auto before = seen.find(entry.path);
            if (before == seen.end() || before->second != stamp)
                toRead.push_back(std::move(entry));
        }
    }
    for (const auto& [path, stamp] : seen)
        if (!look.seen.contains(path))
            look.gone.push_back(path);

    if (!readAll(toRead, look.read, progress))
        return {};
    if (progress)
        progress(toRead.size(), toRead.size());
    return look;
}

}  // namespace mokupita
