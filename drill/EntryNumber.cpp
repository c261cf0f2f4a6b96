// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryNumber.h"

#include <limits>

namespace mokupita {

namespace {

constexpr std::int32_t kNotANumber = -1;

// The UTF-8 forms of the full-width characters that count as ASCII ones:
// U+FF10..U+FF19 are EF BC 90..99, U+FF0D is EF BC 8D.
std::string toAsciiForms(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i + 2 < text.size() && static_cast<unsigned char>(text[i]) == 0xEF
            && static_cast<unsigned char>(text[i + 1]) == 0xBC) {
            const auto last = static_cast<unsigned char>(text[i + 2]);
            if (last >= 0x90 && last <= 0x99) {
                out += static_cast<char>('0' + (last - 0x90));
                i += 2;
                continue;
            }
            if (last == 0x8D) {
                out += '-';
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace

std::optional<std::int32_t> entryNumber(std::string_view text)
{
    const std::string ascii = toAsciiForms(text);
    std::size_t i = 0;
    while (i < ascii.size() && ascii[i] == ' ')
        ++i;
    bool negative = false;
    if (i < ascii.size() && (ascii[i] == '+' || ascii[i] == '-')) {
        negative = ascii[i] == '-';
        ++i;
    }
    if (i == ascii.size())
        return std::nullopt;
    // Gathered as a magnitude in 64 bits so that -2147483648 fits on the way.
    constexpr std::int64_t kLargestMagnitude = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; i < ascii.size(); ++i) {
        const char c = ascii[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > kLargestMagnitude)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> quotientEntry(std::string_view text)
{
    const auto value = entryNumber(text);
    if (!value || *value == kNotANumber)
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> remainderEntry(std::string_view text)
{
    if (text.empty())
        return 0;
    return entryNumber(text);
}

std::string notAWholeNumberMessage(std::string_view text)
{
    return "'" + std::string(text) + "' は整数ではありません";
}

}  // namespace mokupita
