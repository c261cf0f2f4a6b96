// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderLook.h"

#include "TeacherWords.h"

#include <QString>

#include <algorithm>
#include <system_error>

namespace mokupita {

namespace {

std::string utf8(QStringView text)
{
    return text.toString().toStdString();
}

bool isCsvName(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".csv";
}

// A file named by itself: found by listing its folder, so that it is named,
// stamped and read exactly as it would be there.
std::variant<FolderEntry, RefusedFile> fileEntry(const std::filesystem::path& file)
{
    if (!isCsvName(file))
        return RefusedFile{utf8(kNotCsvReason)};
    for (FolderEntry& entry : listClassFolder(file.parent_path()))
        if (entry.path == file)
            return std::move(entry);
    return RefusedFile{utf8(kNotFoundReason)};
}

}  // namespace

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
            auto found = fileEntry(path);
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
            const FileStamp stamp{entry.size, entry.savedAtSeconds, entry.savedAtNanoseconds};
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

    for (std::size_t k = 0; k < toRead.size(); ++k) {
        if (progress && !progress(k, toRead.size()))
            return {};
        look.read.push_back({toRead[k], readRunFile(toRead[k])});
    }
    if (progress)
        progress(toRead.size(), toRead.size());
    return look;
}

}  // namespace mokupita
