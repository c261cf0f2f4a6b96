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

// Why the system refused, for the errors that are not the file's own
// (the place it is kept: a USB stick, a network folder, this computer), and
// what to do; nothing for the others.
std::string placeFailureText(int error)
{
    switch (error) {
    case EIO:
        return "読み取りエラーです。USB メモリーやディスクが傷んでいるか、読んでいる間に抜かれました。"
               "USB メモリーなら差し直してから、フォルダーを開き直してください。";
    case ENXIO:
    case ENODEV:
        return "ファイルのある装置が見つかりません。USB メモリーなどが抜かれたのかもしれません。"
               "差し直してから、フォルダーを開き直してください。";
    case ETIMEDOUT:
        return "ネットワークのフォルダーが応答しません。ネットワークとファイルのあるコンピューターを確かめて、"
               "しばらくしてからフォルダーを開き直してください。";
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
        return "ネットワークのフォルダーのあるコンピューターにつながりません。電源とネットワークを確かめて、"
               "フォルダーを開き直してください。";
    case ENOTCONN:
    case ECONNRESET:
    case ECONNABORTED:
        return "ネットワークのフォルダーとのつながりが切れました。ネットワークを確かめて、フォルダーを開き直してください。";
    case ESTALE:
        return "ネットワークのフォルダーで、開いている間に中身が入れ替わりました。フォルダーを開き直してください。";
    case ELOOP:
        return "リンクが輪になっていて、たどり着けません。リンクを作り直すか、リンクではなくそのものを置いてください。";
    case ENAMETOOLONG:
        return "場所と名前が長すぎます。名前を短くするか、もっと浅いフォルダーに移してください。";
    case EMFILE:
    case ENFILE:
        return "このコンピューターで開いているファイルが多すぎます。ほかのプログラムを閉じてから、"
               "フォルダーを開き直してください。";
    case ENOMEM:
        return "メモリーが足りません。ほかのプログラムを閉じてから、フォルダーを開き直してください。";
    default:
        return {};
    }
}

std::string unknownFailureText(int error)
{
    return "（エラー番号 " + std::to_string(error)
           + "）。フォルダーを開き直してください。直らないときは、この番号を管理者に伝えてください。";
}

const std::string kDeeperFolderText = "フォルダーの中のフォルダーなので、中を読みません（読むのは、開いたフォルダーと"
                                      "その 1 段下のフォルダーまでです）。";

// Why a name beside the runs is not read.
std::string otherFileText(std::string_view name)
{
    std::string extension;
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos)
        for (const char c : name.substr(dot))
            extension += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".xlsx" || extension == ".xls" || extension == ".xlsm" || extension == ".ods")
        return "表計算ソフトのファイルなので読みません。ドリルの記録を表計算ソフトで保存し直したものなら、"
               "「CSV」の形式で保存し直してください。";
    return "名前が「.csv」で終わらないので、ドリルの記録として読みません。";
}

}  // namespace

std::string readFailureText(int error)
{
    switch (error) {
    case ENOENT:
        return "ファイルが見つかりません（読む前に消されたか、名前が変わりました）。"
               "別の名前で残っていれば、そのファイルを次に読み込みます。";
    case EACCES:
    case EPERM:
        return "ファイルを読む権限がありません。ファイルの持ち主か管理者に、読めるようにしてもらってください。";
    case ENOTDIR:
        return "ファイルが見つかりません（ファイルのあったフォルダーが、読む前に別のものに替わりました）。"
               "フォルダーを開き直してください。";
    default:
        break;
    }
    const std::string place = placeFailureText(error);
    return place.empty() ? "ファイルを読めません" + unknownFailureText(error) : "ファイルを読めません。" + place;
}

std::string folderFailureText(const std::string& shown, int error)
{
    const std::string folder = "フォルダー「" + shown + "」";
    switch (error) {
    case EACCES:
    case EPERM:
        return folder + "を開く権限がありません。フォルダーの持ち主か管理者に、読めるようにしてもらってください。";
    case ENOENT:
        return folder + "が見つかりません（消されたか、名前が変わったか、USB メモリーが抜かれました）。"
               + "フォルダーを選び直してください。";
    case ENOTDIR:
        return "「" + shown + "」はフォルダーではありません。フォルダーを選び直してください。";
    default:
        break;
    }
    const std::string place = placeFailureText(error);
    return place.empty() ? folder + "を開けません" + unknownFailureText(error) : folder + "を開けません。" + place;
}

namespace {

// What a name ending in ".csv" is when it is no plain file.
std::string notPlainFileText(mode_t mode)
{
    if (S_ISDIR(mode))
        return "ファイルではなく、名前が「.csv」で終わるフォルダーです。中のファイルを読むには、フォルダーの名前から"
               "「.csv」を取ってください（読むのは、開いたフォルダーとその 1 段下のフォルダーまでです）。";
    const char* what = S_ISFIFO(mode)                   ? "パイプ"
                       : S_ISSOCK(mode)                 ? "ソケット"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "装置を表す特別なファイル"
                                                        : "特別なファイル";
    return std::string("ドリルの記録ではありません（名前は「.csv」で終わりますが、ふつうのファイルではなく、") + what
           + "です）。ドリルの記録はふつうのファイルなので、このままで困ることはありません。";
}

const std::string kMoveOut = "ほかのファイルなら、このフォルダーの外に移してください。";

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
            linked.push_back(false);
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
            else if (maybeFolder)
                subfolders.emplace_back(name);
            else
                addSkipped(folder / std::string(name), prefix + shownText(name), otherFileText(name));
            errno = 0;
        }
        // In the order of their names, so that of two links to one folder
        // the same one is listed every time.
        std::sort(subfolders.begin(), subfolders.end());
        for (const std::string& name : subfolders) {
            struct stat st {};
            // A link that leads nowhere or in a circle is no folder to list.
            if (fstatat(dirfd(dir.handle), name.c_str(), &st, 0) != 0 || !S_ISDIR(st.st_mode))
                addSkipped(folder / name, prefix + shownText(name), otherFileText(name));
            else if (descend)
                list(folder / name, prefix + shownText(name) + "/", false);
            else
                m_deeper.push_back({{st.st_dev, st.st_ino}, folder / name, prefix + shownText(name) + "/"});
        }
    }

    // The folders two levels down, once every folder is listed: one that is
    // a folder listed (a link back up or across) is no folder left unread.
    void addDeeperFolders()
    {
        for (Deeper& deeper : m_deeper)
            if (m_seen.insert(deeper.id).second)
                addSkipped(std::move(deeper.path), std::move(deeper.shownName), kDeeperFolderText);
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
            entry.listingError = readFailureText(errno);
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

    void addSkipped(std::filesystem::path path, std::string shownName, const std::string& why)
    {
        FolderEntry entry;
        entry.path = std::move(path);
        entry.shownName = std::move(shownName);
        entry.skippedBecause = why;
        entries.push_back(std::move(entry));
        linked.push_back(false);
    }

    struct Deeper {
        FolderId id;
        std::filesystem::path path;
        std::string shownName;
    };

    std::set<FolderId> m_seen;
    std::vector<Deeper> m_deeper;
};

// Every entry of the folder, each name once, sorted; with `onceOnly`, a file
// reached by several names under one of them (listClassFolder).
std::vector<FolderEntry> listedEntries(const std::filesystem::path& folder, bool onceOnly)
{
    FolderLister lister;
    lister.list(folder, "", true);
    lister.addDeeperFolders();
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
        if (!entry.listingError.empty() || !entry.skippedBecause.empty())
            continue;  // not stated: nothing to know it by
        const auto [kept, isNew] = keptFor.try_emplace({entry.device, entry.inode}, k);
        if (!isNew && lister.linked[kept->second] && !lister.linked[k])
            kept->second = k;
    }
    for (const std::size_t k : order) {
        const FolderEntry& entry = lister.entries[k];
        if (entry.listingError.empty() && entry.skippedBecause.empty()
            && keptFor.at({entry.device, entry.inode}) != k)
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
        return RefusedFile{
            "フォルダーでも CSV ファイルでもないので、読みません。ドリルの記録（名前が「.csv」で終わるファイル）"
            "か、それを入れたフォルダーを開いてください。"};
    // Named by itself, a link is read under its own name.
    for (FolderEntry& entry : listedEntries(file.parent_path(), false))
        if (entry.path == file)
            return std::move(entry);
    return RefusedFile{
        "ファイルが見つかりません（消されたか、名前が変わりました）。ファイルかフォルダーを選び直してください。"};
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
    if (!entry.skippedBecause.empty())
        return RefusedFile{entry.skippedBecause, true};
    if (!entry.listingError.empty())
        return RefusedFile{entry.listingError};
    try {
        // Not blocking: a pipe named *.csv would otherwise wait for a writer.
        FileHandle file(open(entry.path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        if (file.fd < 0) {
            const int error = errno;
            // A socket refuses to be opened with the error of a device gone.
            struct stat st {};
            if (error == ENXIO && stat(entry.path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
                return RefusedFile{notPlainFileText(st.st_mode)};
            return RefusedFile{readFailureText(error)};
        }
        struct stat st {};
        if (fstat(file.fd, &st) != 0)
            return RefusedFile{readFailureText(errno)};
        if (!S_ISREG(st.st_mode))
            return RefusedFile{notPlainFileText(st.st_mode)};
        if (static_cast<std::uintmax_t>(st.st_size) > kLargestRunFile)
            return RefusedFile{"ドリルの記録ではありません（ファイルが "
                               + sizeText(static_cast<std::uintmax_t>(st.st_size))
                               + " あります。ドリルの記録は 1 MB より小さいファイルです）。" + kMoveOut};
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
                return RefusedFile{readFailureText(errno)};
            if (got == 0)
                break;
            have += static_cast<std::size_t>(got);
        }
        if (have > kLargestRunFile)
            return RefusedFile{"ドリルの記録ではありません（読んでいる間に 1 MB を超えました。ドリルの記録は 1 MB "
                               "より小さいファイルです）。"
                               + kMoveOut};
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
        return RefusedFile{readFailureText(ENOMEM)};
    }
}

}  // namespace mokupita
