// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cp932.h"

#include "AppError.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace mokupita {

namespace {

struct IconvCloser {
    void operator()(iconv_t cd) const { iconv_close(cd); }
};
using Converter = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvCloser>;

}  // namespace

std::string utf8ToCp932(std::string_view utf8)
{
    Converter cd(iconv_open("CP932", "UTF-8"));
    if (cd.get() == reinterpret_cast<iconv_t>(-1))
        throw AppError("シフトJISへの変換を始められません");

    std::string out;
    out.resize(utf8.size() * 2 + 16);  // CP932 never needs more than two bytes a character
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* dst = out.data();
    std::size_t outLeft = out.size();
    if (iconv(cd.get(), &in, &inLeft, &dst, &outLeft) == static_cast<std::size_t>(-1)
        || iconv(cd.get(), nullptr, nullptr, &dst, &outLeft) == static_cast<std::size_t>(-1))
        throw AppError("シフトJISにない文字があります");
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace mokupita
