// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged picture data must give the decoder's error, never a crash or a read
// outside the buffer.
#include "errors/AppError.h"
#include "ui/JpegImage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace mokupita;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A copy of exactly `size` bytes, so that AddressSanitizer sees any read
    // past the end.
    const std::vector<unsigned char> bytes(data, data + size);
    try {
        const RgbPicture picture = decodeJpeg(bytes.data(), bytes.size());
        if (picture.rgb.size() != std::size_t(picture.width) * std::size_t(picture.height) * 3)
            __builtin_trap();
    } catch (const AppError&) {
        // refused: what damaged data should get
    }
    return 0;
}
