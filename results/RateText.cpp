// SPDX-License-Identifier: GPL-3.0-or-later
#include "RateText.h"

#include <charconv>
#include <cmath>

namespace mokupita {

std::optional<float> rightAnswerRate(std::int32_t rightCount, std::int32_t answeredCount)
{
    if (answeredCount < 1)
        return std::nullopt;
    return static_cast<float>(static_cast<double>(rightCount) / answeredCount * 100.0);
}

std::string rateText(float rate, std::string_view decimalSeparator)
{
    // The shortest decimal that reads back as this float: the digits a person
    // would write for it, so a value stored as 6.25 rounds as 6.25.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(rate), std::chars_format::fixed);
    std::string digits(buffer, result.ptr);

    const auto point = digits.find('.');
    std::string whole = point == std::string::npos ? digits : digits.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
    fraction.resize(std::max<std::size_t>(fraction.size(), 2), '0');

    // Tenths as a whole number of digits, rounded up when the hundredths say so.
    std::string tenths = whole + fraction[0];
    if (fraction[1] >= '5') {
        std::size_t i = tenths.size();
        while (i > 0 && tenths[i - 1] == '9')
            tenths[--i] = '0';
        if (i == 0)
            tenths.insert(tenths.begin(), '1');
        else
            ++tenths[i - 1];
    }
    const bool negative = std::signbit(rate) && tenths.find_first_not_of('0') != std::string::npos;
    return (negative ? "-" : "") + tenths.substr(0, tenths.size() - 1) + std::string(decimalSeparator)
           + tenths.back();
}

}  // namespace mokupita
