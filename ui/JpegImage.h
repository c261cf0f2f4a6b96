// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decodes JPEG data held in memory with libjpeg. The core works on plain bytes
// and needs no Qt, so that it can be driven on its own with arbitrary input;
// the dialogs use the QImage wrapper.
#include <cstddef>
#include <span>
#include <vector>

class QImage;

namespace mokupita {

// A decoded picture: rows from top to bottom, three bytes (red, green, blue)
// a pixel, no padding between rows.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

// Throws AppError unless [data, data + size) holds a whole JPEG picture that
// libjpeg decodes without complaint: damaged, cut-off or oversized data is
// refused rather than patched up. Never reads outside the given bytes.
RgbPicture decodeJpeg(const unsigned char* data, std::size_t size);

// decodeJpeg, as an image of format QImage::Format_RGB888.
QImage decodeJpegImage(std::span<const unsigned char> jpeg);

}  // namespace mokupita
