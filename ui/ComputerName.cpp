// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerName.h"

#include <unistd.h>

#include <climits>

namespace mokupita {

std::string shortComputerName(std::string hostName)
{
    constexpr std::size_t kLongest = 15;
    // Host names are ASCII; cut on a character boundary should one not be.
    std::size_t cut = 0, characters = 0;
    while (cut < hostName.size() && characters < kLongest) {
        ++cut;
        while (cut < hostName.size() && (static_cast<unsigned char>(hostName[cut]) & 0xC0) == 0x80)
            ++cut;
        ++characters;
    }
    hostName.resize(cut);
    return hostName;
}

std::string computerName()
{
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return {};
    return shortComputerName(name);
}

}  // namespace mokupita
