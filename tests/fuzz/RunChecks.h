// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every fuzz target of the teacher's reader holds a run read, or a
// refusal, to: a run is one the drill could have saved, and a refusal says
// why in text a window can show.
#include "drill/Drill.h"
#include "runfiles/SavedRun.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mokupita {

inline void checkSavedRun(const SavedRun& run)
{
    if (run.problems.size() != static_cast<std::size_t>(run.answeredCount) || run.answeredCount > Drill::kMaxProblems)
        __builtin_trap();
    std::int32_t right = 0;
    for (std::size_t i = 0; i < run.problems.size(); ++i) {
        const SavedProblem& p = run.problems[i];
        const bool answerRight = p.enteredQuotient == p.quotient() && p.enteredRemainder == p.remainder();
        if (p.number != static_cast<std::int16_t>(i + 1) || p.divisor < 1 || p.divisor > 9 || p.quotient() < 1
            || p.quotient() > 9 || answerRight != p.right)
            __builtin_trap();
        right += p.right ? 1 : 0;
    }
    if (right != run.rightCount)
        __builtin_trap();
}

// Whole UTF-8 sequences only, no surrogates, nothing beyond U+10FFFF.
inline bool isUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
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
        if (length == 0 || i + length > text.size())
            return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3f);
        }
        if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return false;
        i += length;
    }
    return true;
}

inline void checkRefusal(const RefusedFile& refused)
{
    if (refused.reason.empty() || !isUtf8(refused.reason))
        __builtin_trap();
}

}  // namespace mokupita
