// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvName.h"

namespace mokupita {

std::string withCsvExtension(std::string_view path)
{
    const auto slash = path.find_last_of('/');
    const auto nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const auto dot = path.find_last_of('.');
    const auto stem = dot == std::string_view::npos || dot < nameStart ? path : path.substr(0, dot);
    return std::string(stem) + ".csv";
}

}  // namespace mokupita
