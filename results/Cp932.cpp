// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cp932.h"

#include "errors/AppError.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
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

}  // namespace

std::string utf8ToCp932(std::string_view utf8, Unencodable unencodable)
{
    Converter cd(iconv_open("CP932", "UTF-8"));
    if (cd.get() == reinterpret_cast<iconv_t>(-1))
        throw AppError("シフトJISへの変換を始められません");

    std::string out(utf8.size() * 2 + 16, '\0');  // CP932 never needs more than two bytes a character
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* dst = out.data();
    std::size_t outLeft = out.size();
    while (iconv(cd.get(), &in, &inLeft, &dst, &outLeft) == static_cast<std::size_t>(-1)) {
        if (unencodable == Unencodable::Throw)
            throw AppError("シフトJISにない文字があります");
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
    if (iconv(cd.get(), nullptr, nullptr, &dst, &outLeft) == static_cast<std::size_t>(-1)
        && unencodable == Unencodable::Throw)
        throw AppError("シフトJISにない文字があります");
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace mokupita
