// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever reaches the answer entries must convert or be refused, never crash.
#include "drill/EntryNumber.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace mokupita;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto number = entryNumber(text);
    const auto quotient = quotientEntry(text);
    const auto remainder = remainderEntry(text);
    // The quotient refuses exactly the non-numbers and -1.
    if (quotient.has_value() != (number.has_value() && *number != -1))
        __builtin_trap();
    if (!text.empty() && remainder.has_value() != number.has_value())
        __builtin_trap();
    if (!remainder)
        (void)notAWholeNumberMessage(text);
    return 0;
}
