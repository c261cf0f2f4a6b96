// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a class folder holds must read as a whole run or be refused with
// a reason, never crash; and a run read is one the drill could have saved.
// The same bytes as a cell of the saved class table must convert too.
#include "drill/Drill.h"
#include "runfiles/ClassTableFile.h"
#include "runfiles/RunFileParser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto result = mokupita::parseRunFile(bytes);
    if (const auto* run = std::get_if<mokupita::SavedRun>(&result)) {
        if (run->problems.size() != static_cast<std::size_t>(run->answeredCount)
            || run->answeredCount > mokupita::Drill::kMaxProblems)
            __builtin_trap();
        std::int32_t right = 0;
        for (std::size_t i = 0; i < run->problems.size(); ++i) {
            const mokupita::SavedProblem& p = run->problems[i];
            const bool answerRight = p.enteredQuotient == p.quotient() && p.enteredRemainder == p.remainder();
            if (p.number != static_cast<std::int16_t>(i + 1) || p.divisor < 1 || p.divisor > 9 || p.quotient() < 1
                || p.quotient() > 9 || answerRight != p.right)
                __builtin_trap();
            right += p.right ? 1 : 0;
        }
        if (right != run->rightCount)
            __builtin_trap();
    } else if (std::get<mokupita::RefusedFile>(result).reason.empty()) {
        __builtin_trap();
    }
    if (size <= 4096)
        (void)mokupita::classTableFileBytes({{std::string(bytes)}});
    return 0;
}
