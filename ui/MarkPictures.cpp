// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarkPictures.h"

#include <cstddef>

// Generated at build time by cmake/EmbedFile.cmake, outside the program's
// namespace.
extern const unsigned char kRightMarkJpeg[];
extern const std::size_t kRightMarkJpegSize;
extern const unsigned char kWrongMarkJpeg[];
extern const std::size_t kWrongMarkJpegSize;

namespace mokupita {

std::span<const unsigned char> rightMarkJpeg()
{
    return {kRightMarkJpeg, kRightMarkJpegSize};
}

std::span<const unsigned char> wrongMarkJpeg()
{
    return {kWrongMarkJpeg, kWrongMarkJpegSize};
}

}  // namespace mokupita
