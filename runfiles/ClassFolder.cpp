// SPDX-License-Identifier: GPL-3.0-or-later
// Listing a class folder and reading its files with the system's own calls:
// file names are bytes here (a USB stick written elsewhere may hold names
// that are not UTF-8), and every failure is an errno to be told in words.
#include "ClassFolder.h"

#include "RunFileParser.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <map>
#include <new>
#include <numeric>
#include <set>
#include <unordered_map>
#include <utility>

namespace mokupita {

namespace {

// The name as UTF-8, each byte that does not belong to a valid sequence
// replaced by U+FFFD.
std::string shownText(std::string_view name)
{
    std::string shown;
    shown.reserve(name.size());
    std::size_t i = 0;
    while (i < name.size()) {
        const auto lead = static_cast<unsigned char>(name[i]);
        std::size_t length = 0;
        std::uint32_t least = 0;
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xc2 && lead <= 0xdf)
            length = 2, least = 0x80;
        else if (lead >= 0xe0 && lead <= 0xef)
            length = 3, least = 0x800;
        else if (lead >= 0xf0 && lead <= 0xf4)
            length = 4, least = 0x10000;
        bool valid = length != 0 && i + length <= name.size();
        std::uint32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(name[i + k]);
            valid = (next & 0xc0) == 0x80;
            code = code << 6 | (next & 0x3f);
        }
        valid = valid && code >= least && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
        if (valid) {
            shown.append(name.substr(i, length));
            i += length;
        } else {
            shown.append("\xef\xbf\xbd");
            ++i;
        }
    }
    return shown;
}

// A name that ends in ".csv" in any case, as a file chosen alone is taken
// (a leading "." does not keep it out, its folder's listing does).
bool isCsvName(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".csv";
}

bool isRunFileName(std::string_view name)
{
    if (name.size() <= 4 || name.front() == '.')
        return false;
    const std::string_view extension = name.substr(name.size() - 4);
    return std::equal(extension.begin(), extension.end(), ".csv",
                      [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

std::string failureText(int error)
{
    switch (error) {
    case ENOENT:
        return "ファイルがありません（読む前に消されたか、名前が変わりました）";
    case EACCES:
    case EPERM:
        return "ファイルを読む権限がありません";
    case ELOOP:
        return "ファイルへのリンクがループしています";
    case EIO:
        return "ファイルを読めません（読み取りエラー）";
    case ENOMEM:
        return "メモリーが足りません";
    default:
        return "ファイルを読めません（エラー番号 " + std::to_string(error) + "）";
    }
}

std::string folderFailureText(const std::string& shown, int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return "フォルダー「" + shown + "」を開く権限がありません";
    case ENOENT:
        return "フォルダー「" + shown + "」がありません（消されたか、名前が変わりました）";
    case ENOTDIR:
        return "「" + shown + "」はフォルダーではありません";
    default:
        return "フォルダー「" + shown + "」を開けません（エラー番号 " + std::to_string(error) + "）";
    }
}

std::string sizeText(std::uintmax_t size)
{
    if (size >= 1024 * 1024)
        return std::to_string(size / (1024 * 1024)) + " MB";
    return std::to_string((size + 1023) / 1024) + " KB";
}

struct Directory {
    explicit Directory(DIR* d) : handle(d) {}
    Directory(const Directory&) = delete;
    Directory& operator=(const Directory&) = delete;
    ~Directory()
    {
        if (handle != nullptr)
            closedir(handle);
    }
    DIR* handle;
};

struct FileHandle {
    explicit FileHandle(int d) : fd(d) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle()
    {
        if (fd >= 0)
            close(fd);
    }
    int fd;
};

using FolderId = std::pair<dev_t, ino_t>;

class FolderLister {
public:
    std::vector<FolderEntry> entries;
    // Beside each entry: whether its name is a symbolic link.
    std::vector<bool> linked;

    // Lists one folder; `prefix` is "" at the top, "sub/" one level down.
    void list(const std::filesystem::path& folder, const std::string& prefix, bool descend)
    {
        Directory dir(opendir(folder.c_str()));
        if (dir.handle == nullptr) {
            const int error = errno;
            const std::string shown =
                prefix.empty() ? shownText(folder.native()) : prefix.substr(0, prefix.size() - 1);
            FolderEntry entry;
            entry.path = folder;
            entry.shownName = prefix.empty() ? shown : prefix;
            entry.listingError = folderFailureText(shown, error);
            entries.push_back(std::move(entry));
            return;
        }
        struct stat own {};
        if (fstat(dirfd(dir.handle), &own) == 0 && !m_seen.insert({own.st_dev, own.st_ino}).second)
            return;  // a folder linked to from beside itself or above: listed already
        std::vector<std::string> subfolders;
        errno = 0;
        while (const dirent* item = readdir(dir.handle)) {
            const std::string_view name = item->d_name;
            if (name.empty() || name.front() == '.') {
                errno = 0;
                continue;
            }
            const bool maybeFolder = item->d_type == DT_DIR || item->d_type == DT_LNK || item->d_type == DT_UNKNOWN;
            if (isRunFileName(name))
                addFile(dirfd(dir.handle), folder, prefix, name);
            else if (descend && maybeFolder)
                subfolders.emplace_back(name);
            errno = 0;
        }
        // In the order of their names, so that of two links to one folder
        // the same one is listed every time.
        std::sort(subfolders.begin(), subfolders.end());
        for (const std::string& name : subfolders) {
            struct stat st {};
            // A link that leads nowhere or in a circle is no folder to list.
            if (fstatat(dirfd(dir.handle), name.c_str(), &st, 0) == 0 && S_ISDIR(st.st_mode))
                list(folder / name, prefix + shownText(name) + "/", false);
        }
    }

private:
    void addFile(int dirFd, const std::filesystem::path& folder, const std::string& prefix, std::string_view name)
    {
        FolderEntry entry;
        entry.path = folder / std::string(name);
        entry.shownName = prefix + shownText(name.substr(0, name.size() - 4));
        struct stat st {};
        struct stat own {};
        const bool isLink =
            fstatat(dirFd, std::string(name).c_str(), &own, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(own.st_mode);
        if (fstatat(dirFd, std::string(name).c_str(), &st, 0) != 0) {
            entry.listingError = failureText(errno);
        } else {
            entry.size = static_cast<std::uintmax_t>(st.st_size);
            entry.savedAtSeconds = st.st_mtim.tv_sec;
            entry.savedAtNanoseconds = static_cast<std::int32_t>(st.st_mtim.tv_nsec);
            entry.device = static_cast<std::uint64_t>(st.st_dev);
            entry.inode = static_cast<std::uint64_t>(st.st_ino);
            entry.changedAtSeconds = st.st_ctim.tv_sec;
            entry.changedAtNanoseconds = static_cast<std::int32_t>(st.st_ctim.tv_nsec);
        }
        entries.push_back(std::move(entry));
        linked.push_back(isLink);
    }

    std::set<FolderId> m_seen;
};

// Every entry of the folder, each name once, sorted; with `onceOnly`, a file
// reached by several names under one of them (listClassFolder).
std::vector<FolderEntry> listedEntries(const std::filesystem::path& folder, bool onceOnly)
{
    FolderLister lister;
    lister.list(folder, "", true);
    std::vector<std::size_t> order(lister.entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto byName = [&lister](std::size_t a, std::size_t b) {
        const FolderEntry& x = lister.entries[a];
        const FolderEntry& y = lister.entries[b];
        return std::tie(x.shownName, x.path) < std::tie(y.shownName, y.path);
    };
    std::sort(order.begin(), order.end(), byName);
    std::vector<FolderEntry> listed;
    listed.reserve(order.size());
    if (!onceOnly) {
        for (const std::size_t k : order)
            listed.push_back(std::move(lister.entries[k]));
        return listed;
    }
    // The name each file is kept under: its own before a link's, then the
    // first by name (the order above).
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::size_t> keptFor;
    for (const std::size_t k : order) {
        const FolderEntry& entry = lister.entries[k];
        if (!entry.listingError.empty())
            continue;
        const auto [kept, isNew] = keptFor.try_emplace({entry.device, entry.inode}, k);
        if (!isNew && lister.linked[kept->second] && !lister.linked[k])
            kept->second = k;
    }
    for (const std::size_t k : order) {
        const FolderEntry& entry = lister.entries[k];
        if (entry.listingError.empty() && keptFor.at({entry.device, entry.inode}) != k)
            continue;
        listed.push_back(std::move(lister.entries[k]));
    }
    return listed;
}

}  // namespace

std::vector<FolderEntry> listClassFolder(const std::filesystem::path& folder)
{
    return listedEntries(folder, true);
}

std::variant<FolderEntry, RefusedFile> listNamedFile(const std::filesystem::path& file)
{
    if (!isCsvName(file))
        return RefusedFile{"フォルダーでも CSV ファイルでもありません。"};
    // Named by itself, a link is read under its own name.
    for (FolderEntry& entry : listedEntries(file.parent_path(), false))
        if (entry.path == file)
            return std::move(entry);
    return RefusedFile{"見つかりません。"};
}

FolderChanges compareListings(const std::vector<FolderEntry>& before, const std::vector<FolderEntry>& after)
{
    std::unordered_map<std::string, const FolderEntry*> known;
    known.reserve(before.size());
    for (const FolderEntry& entry : before)
        known.emplace(entry.path.native(), &entry);
    FolderChanges changes;
    for (const FolderEntry& entry : after) {
        const auto found = known.find(entry.path.native());
        if (found == known.end() || !(*found->second == entry))
            changes.addedOrChanged.push_back(entry);
        if (found != known.end())
            known.erase(found);
    }
    for (const FolderEntry& entry : before)
        if (known.count(entry.path.native()) != 0)
            changes.removed.push_back(entry.path);
    return changes;
}

std::variant<PupilRun, RefusedFile> readRunFile(const FolderEntry& entry)
{
    if (!entry.listingError.empty())
        return RefusedFile{entry.listingError};
    try {
        // Not blocking: a pipe named *.csv would otherwise wait for a writer.
        FileHandle file(open(entry.path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        if (file.fd < 0)
            return RefusedFile{failureText(errno)};
        struct stat st {};
        if (fstat(file.fd, &st) != 0)
            return RefusedFile{failureText(errno)};
        if (S_ISDIR(st.st_mode))
            return RefusedFile{"ファイルではなくフォルダーです"};
        if (!S_ISREG(st.st_mode))
            return RefusedFile{"ふつうのファイルではありません"};
        if (static_cast<std::uintmax_t>(st.st_size) > kLargestRunFile)
            return RefusedFile{"ファイルが大きすぎます（" + sizeText(static_cast<std::uintmax_t>(st.st_size))
                               + "）。ドリルで保存したファイルは1 MB以下です"};
        // The file may grow while it is read: one byte more than the limit
        // tells that, and no more is read.
        std::string bytes(static_cast<std::size_t>(st.st_size) + 1, '\0');
        std::size_t have = 0;
        while (have <= kLargestRunFile) {
            if (have == bytes.size())
                bytes.resize(std::min<std::size_t>(bytes.size() * 2, kLargestRunFile + 1));
            const ssize_t got = read(file.fd, bytes.data() + have, bytes.size() - have);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return RefusedFile{failureText(errno)};
            if (got == 0)
                break;
            have += static_cast<std::size_t>(got);
        }
        if (have > kLargestRunFile)
            return RefusedFile{
                "ファイルが大きすぎます（読んでいる間に1 MBを超えました）。ドリルで保存したファイルは1 MB以下です"};
        bytes.resize(have);

        auto parsed = parseRunFile(bytes);
        if (auto* refused = std::get_if<RefusedFile>(&parsed))
            return std::move(*refused);
        PupilRun run;
        run.path = entry.path;
        run.pupil = entry.shownName;
        run.savedAtSeconds = st.st_mtim.tv_sec;
        run.savedAtNanoseconds = static_cast<std::int32_t>(st.st_mtim.tv_nsec);
        run.size = static_cast<std::uintmax_t>(st.st_size);
        run.run = std::move(std::get<SavedRun>(parsed));
        return run;
    } catch (const std::bad_alloc&) {
        // The one failure that can throw here; it ends this file only.
        return RefusedFile{failureText(ENOMEM)};
    }
}

}  // namespace mokupita
