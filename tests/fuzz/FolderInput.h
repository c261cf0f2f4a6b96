// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class folder a fuzz input stands for: a list of things to make, each
// in its bytes as
//   kind (1 byte), parent folder (1 byte: the n-th folder made, 0 the top),
//   name length (1 byte), name, content length (2 bytes, little-endian),
//   content.
// The fuzzer's input is read this way, and the corpus's folders are
// written this way. A name loses its "/" and zero bytes; "." and ".." and
// an empty name become "x".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mokupita {

struct FolderItem {
    enum class Kind : std::uint8_t { File, Folder, Link, Pipe, Socket, Sparse, Unreadable, HardLink, Count };
    Kind kind = Kind::File;
    std::uint8_t parent = 0;
    std::string name;
    std::string content;  // a link: its first byte chooses the target
};

// At most this many things in one folder, so that each input stays quick.
inline constexpr std::size_t kMostFolderItems = 48;

inline std::vector<FolderItem> folderItems(std::string_view input)
{
    std::vector<FolderItem> items;
    while (input.size() >= 5 && items.size() < kMostFolderItems) {
        FolderItem item;
        item.kind = static_cast<FolderItem::Kind>(static_cast<std::uint8_t>(input[0])
                                                  % static_cast<std::uint8_t>(FolderItem::Kind::Count));
        item.parent = static_cast<std::uint8_t>(input[1]);
        const std::size_t nameLength = static_cast<std::uint8_t>(input[2]);
        input.remove_prefix(3);
        for (const char c : input.substr(0, nameLength))
            if (c != '/' && c != '\0')
                item.name += c;
        input.remove_prefix(std::min(nameLength, input.size()));
        if (item.name.empty() || item.name == "." || item.name == "..")
            item.name = "x";
        if (input.size() < 2)
            break;
        const std::size_t contentLength =
            static_cast<std::uint8_t>(input[0]) | static_cast<std::size_t>(static_cast<std::uint8_t>(input[1])) << 8;
        input.remove_prefix(2);
        item.content = std::string(input.substr(0, contentLength));
        input.remove_prefix(std::min(contentLength, input.size()));
        items.push_back(std::move(item));
    }
    return items;
}

inline std::string folderInput(const std::vector<FolderItem>& items)
{
    std::string input;
    for (const FolderItem& item : items) {
        input += static_cast<char>(item.kind);
        input += static_cast<char>(item.parent);
        input += static_cast<char>(item.name.size());
        input += item.name;
        input += static_cast<char>(item.content.size() & 0xff);
        input += static_cast<char>(item.content.size() >> 8);
        input += item.content;
    }
    return input;
}

}  // namespace mokupita
