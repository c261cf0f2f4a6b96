// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderLook.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <set>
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

// True for a folder opened that cannot be listed for another reason than
// its permissions: gone since it was found, or its disk or server failing.
// A locked folder is there, and is refused by its name as a file would be.
bool unreachableFolder(const std::filesystem::path& folder)
{
    DIR* dir = opendir(folder.c_str());
    if (dir != nullptr) {
        closedir(dir);
        return false;
    }
    return errno != EACCES && errno != EPERM;
}

bool isWithin(const std::filesystem::path& path, const std::filesystem::path& source)
{
    return std::mismatch(source.begin(), source.end(), path.begin(), path.end()).first == source.end();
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
    std::set<std::filesystem::path> folders;
    const auto keepSeenWithin = [&](const std::filesystem::path& source) {
        look.missing.push_back(source);
        for (auto it = seen.lower_bound(source); it != seen.end() && isWithin(it->first, source); ++it)
            look.seen.insert(*it);
    };
    for (const std::filesystem::path& source : sources) {
        std::error_code error;
        const std::filesystem::path path = std::filesystem::absolute(source, error).lexically_normal();
        const std::filesystem::file_status status = std::filesystem::status(path, error);
        // Not there, or its disk or server failing (an error other than a
        // locked folder on the way to it).
        if (status.type() == std::filesystem::file_type::not_found
            || (error && error != std::errc::permission_denied)) {
            keepSeenWithin(path);
            continue;
        }
        std::vector<FolderEntry> listed;
        if (std::filesystem::is_directory(status)) {
            listed = listClassFolder(path);
            const bool topRefused = std::any_of(listed.begin(), listed.end(), [&](const FolderEntry& entry) {
                return entry.path == path && !entry.listingError.empty();
            });
            if (topRefused && unreachableFolder(path)) {
                keepSeenWithin(path);
                continue;
            }
            folders.insert(path);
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
            if (entry.listingError.empty())
                folders.insert(entry.path.parent_path());
            const auto before = seen.find(entry.path);
            if (before == seen.end() || before->second != stamp)
                toRead.push_back(std::move(entry));
        }
    }
    for (const auto& [path, stamp] : seen)
        if (!look.seen.contains(path))
            look.gone.push_back(path);
    look.folders.assign(folders.begin(), folders.end());

    // After the sources refused by their names, in the listing's order.
    std::vector<ReadOutcome> read;
    if (!readAll(toRead, read, progress))
        return {};
    std::move(read.begin(), read.end(), std::back_inserter(look.read));
    if (progress)
        progress(toRead.size(), toRead.size());
    return look;
}

FolderTimes folderTimes(const std::vector<std::filesystem::path>& folders)
{
    FolderTimes times;
    times.reserve(folders.size());
    for (const std::filesystem::path& folder : folders) {
        struct stat st {};
        FolderTime& time = times.emplace_back();
        if (stat(folder.c_str(), &st) != 0) {
            time.error = errno;
            continue;
        }
        time.device = st.st_dev;
        time.inode = st.st_ino;
        time.changedSeconds = st.st_mtim.tv_sec;
        time.changedNanoseconds = st.st_mtim.tv_nsec;
        time.statusSeconds = st.st_ctim.tv_sec;
        time.statusNanoseconds = st.st_ctim.tv_nsec;
    }
    return times;
}

}  // namespace mokupita
