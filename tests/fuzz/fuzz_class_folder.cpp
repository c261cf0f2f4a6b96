// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a class folder holds, listing it and reading what is listed must
// never crash or hang: the names, the nesting, the links (in loops, to
// nothing, up and across), pipes, sockets, huge and empty files and any
// bytes in them. The input is a list of things to make (FolderInput.h); the
// folder is made afresh in a folder of the fuzzer's own for each input.
#include "FolderInput.h"
#include "RunChecks.h"
#include "runfiles/ClassFolder.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace mokupita;

namespace {

void removeWorkFolder();

// The fuzzer's own folder, made once and removed at the end: the removal is
// registered once the path is made, so that it runs before the path is
// destroyed.
const fs::path& workFolder()
{
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "fuzz-class-folder-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        return fs::path(pattern);
    }();
    static const bool removedAtExit = std::atexit(removeWorkFolder) == 0;
    (void)removedAtExit;
    return folder;
}

void removeWorkFolder()
{
    std::error_code error;
    fs::remove_all(workFolder(), error);
}

void writeBytes(const fs::path& path, std::string_view bytes, mode_t mode)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0)
        return;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote <= 0)
            break;
        done += static_cast<std::size_t>(wrote);
    }
    close(fd);
}

// Makes one thing; `folders` are the folders made so far (relative to
// `top`, "" the top itself), `made` every name made.
void make(const fs::path& top, const FolderItem& item, std::vector<fs::path>& folders, std::vector<fs::path>& made)
{
    const fs::path relative = folders[item.parent % folders.size()] / item.name;
    const fs::path path = top / relative;
    switch (item.kind) {
    case FolderItem::Kind::File:
        writeBytes(path, item.content, 0644);
        break;
    case FolderItem::Kind::Folder:
        if (mkdir(path.c_str(), 0755) == 0)
            folders.push_back(relative);
        break;
    case FolderItem::Kind::Link: {
        // To something made, up, to itself, to its own folder or to nothing.
        const std::uint8_t choice = item.content.empty() ? 0 : static_cast<std::uint8_t>(item.content[0]);
        fs::path target;
        std::error_code error;
        if (choice < 128 && !made.empty())
            target = fs::relative(top / made[choice % made.size()], path.parent_path(), error);
        else if (choice < 160)
            target = "..";
        else if (choice < 192)
            target = item.name;
        else if (choice < 224)
            target = ".";
        else
            target = "gone.csv";
        (void)symlink(target.c_str(), path.c_str());
        break;
    }
    case FolderItem::Kind::Pipe:
        (void)mkfifo(path.c_str(), 0644);
        break;
    case FolderItem::Kind::Socket: {
        sockaddr_un address{};
        if (path.native().size() >= sizeof address.sun_path)
            break;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.c_str(), path.native().size());
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0) {
            (void)bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            close(fd);
        }
        break;
    }
    case FolderItem::Kind::Sparse:
        // Sized by the content's length in KB, up to 64 MB; no disk taken.
        writeBytes(path, {}, 0644);
        (void)truncate(path.c_str(), static_cast<off_t>(item.content.size()) * 1024);
        break;
    case FolderItem::Kind::Unreadable:
        writeBytes(path, item.content, 0);
        break;
    case FolderItem::Kind::HardLink:
        if (!made.empty())
            (void)link((top / made[item.content.size() % made.size()]).c_str(), path.c_str());
        break;
    case FolderItem::Kind::Count:
        break;
    }
    made.push_back(relative);
}

bool hidden(std::string_view shownName)
{
    std::size_t at = 0;
    while (at < shownName.size()) {
        if (shownName[at] == '.')
            return true;
        const std::size_t slash = shownName.find('/', at);
        if (slash == std::string_view::npos)
            break;
        at = slash + 1;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<FolderItem> items = folderItems({reinterpret_cast<const char*>(data), size});
    const fs::path top = workFolder() / "class";
    std::error_code error;
    fs::remove_all(top, error);
    if (mkdir(top.c_str(), 0755) != 0)
        std::abort();
    std::vector<fs::path> folders{fs::path()};
    std::vector<fs::path> made;
    for (const FolderItem& item : items)
        make(top, item, folders, made);

    const std::vector<FolderEntry> entries = listClassFolder(top);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const FolderEntry& entry = entries[k];
        // Sorted, named in whole UTF-8, inside the folder, hidden names out.
        if (k > 0 && std::tie(entries[k - 1].shownName, entries[k - 1].path) > std::tie(entry.shownName, entry.path))
            __builtin_trap();
        if (!isUtf8(entry.shownName) || hidden(entry.shownName))
            __builtin_trap();
        const std::string& path = entry.path.native();
        if (path.compare(0, top.native().size(), top.native()) != 0)
            __builtin_trap();
        const auto result = readRunFile(entry);
        if (const auto* run = std::get_if<PupilRun>(&result)) {
            // Read only from the folder or one level down.
            if (entry.shownName.find('/') != entry.shownName.rfind('/') || run->pupil != entry.shownName
                || run->path != entry.path || !entry.skippedBecause.empty())
                __builtin_trap();
            checkSavedRun(run->run);
        } else {
            const auto& refused = std::get<RefusedFile>(result);
            checkRefusal(refused);
            if (refused.skipped != !entry.skippedBecause.empty())
                __builtin_trap();
        }
    }
    // Nothing changed in between: a second listing is the same.
    const FolderChanges changes = compareListings(entries, listClassFolder(top));
    if (!changes.addedOrChanged.empty() || !changes.removed.empty())
        __builtin_trap();
    return 0;
}
