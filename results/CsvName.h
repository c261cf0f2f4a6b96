// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace mokupita {

// The name a results file is written under: the chosen name with its
// extension (the last component's last "." onwards) replaced by ".csv".
// "kekka.txt" and "kekka" give "kekka.csv", "a.b.c" gives "a.b.csv",
// "kekka." gives "kekka.csv"; a "." in a folder name does not count.
std::string withCsvExtension(std::string_view path);

}  // namespace mokupita
