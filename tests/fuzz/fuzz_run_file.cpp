// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a class folder holds must read as a whole run or be refused with
// a reason, never crash; and a run read is one the drill could have saved.
// The same bytes as a cell of the saved class table must convert too.
#include "RunChecks.h"
#include "runfiles/ClassTableFile.h"
#include "runfiles/RunFileParser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto result = mokupita::parseRunFile(bytes);
    if (const auto* run = std::get_if<mokupita::SavedRun>(&result))
        mokupita::checkSavedRun(*run);
    else
        mokupita::checkRefusal(std::get<mokupita::RefusedFile>(result));
    if (size <= 4096)
        (void)mokupita::classTableFileBytes({{std::string(bytes)}});
    return 0;
}
