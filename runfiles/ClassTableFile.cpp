// SPDX-License-Identifier: GPL-3.0-or-later
// The class table as the teacher saves it, in the drill's own convention
// (CP932, every field quoted, CR LF), so that a Japanese Excel opens it
// directly, as it opens the drill's files.
#include "ClassTableFile.h"

#include "AppError.h"
#include "RateText.h"
#include "RunFileParser.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <memory>
#include <type_traits>

namespace mokupita {

namespace {

struct IconvCloser {
    void operator()(iconv_t cd) const { iconv_close(cd); }
};
using Converter = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvCloser>;

// The length of the UTF-8 sequence a byte begins; 1 for a byte that begins
// none, so that it is passed over on its own.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xc2 && lead <= 0xdf)
        return 2;
    if (lead >= 0xe0 && lead <= 0xef)
        return 3;
    if (lead >= 0xf0 && lead <= 0xf4)
        return 4;
    return 1;
}

// UTF-8 to CP932, what CP932 lacks written as "?".
std::string toCp932Replacing(std::string_view utf8)
{
    Converter cd(iconv_open("CP932", "UTF-8"));
    if (cd.get() == reinterpret_cast<iconv_t>(-1))
        throw AppError("シフトJISへの変換を始められません");
    std::string out(utf8.size() * 2 + 16, '\0');  // never more than two bytes a character
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* dst = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(cd.get(), &in, &inLeft, &dst, &outLeft) != static_cast<std::size_t>(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            throw AppError("シフトJISへの変換に失敗しました");
        // No code for this character, or bytes that are no character: one
        // "?" for it, and on after it.
        const std::size_t skip = std::min(sequenceLength(static_cast<unsigned char>(*in)), inLeft);
        in += skip;
        inLeft -= skip;
        *dst++ = '?';
        --outLeft;
    }
    iconv(cd.get(), nullptr, nullptr, &dst, &outLeft);
    out.resize(out.size() - outLeft);
    return out;
}

std::string localTimeText(std::int64_t seconds)
{
    const auto time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    if (localtime_r(&time, &parts) == nullptr)
        return {};
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y/%m/%d %H:%M", &parts);
    return std::string(text, length);
}

}  // namespace

std::vector<std::vector<std::string>> classTableRows(const std::vector<const PupilRun*>& runs,
                                                     std::string_view decimalSeparator)
{
    std::vector<std::vector<std::string>> rows;
    rows.reserve(runs.size() + 1);
    rows.push_back(kClassTableHeader);
    for (const PupilRun* run : runs) {
        const auto rate = rightAnswerRate(run->run);
        rows.push_back({run->pupil, localTimeText(run->savedAtSeconds), std::to_string(run->run.answeredCount),
                        std::to_string(run->run.rightCount), rate ? rateText(*rate, decimalSeparator) : ""});
    }
    return rows;
}

std::string classTableFileBytes(const std::vector<std::vector<std::string>>& rows)
{
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += ',';
            text += '"';
            for (const char c : row[i]) {
                if (c == '"')
                    text += '"';
                text += c;
            }
            text += '"';
        }
        text += "\r\n";
    }
    return toCp932Replacing(text);
}

}  // namespace mokupita
