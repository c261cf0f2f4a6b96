// SPDX-License-Identifier: GPL-3.0-or-later
#include "JpegImage.h"

#include "Words.h"
#include "errors/AppError.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <cstring>
#include <limits>
#include <string>

#include <jpeglib.h>

#include <QImage>

namespace mokupita {

namespace {

// Far above the program's own pictures, low enough that a header claiming
// 65500 x 65500 pixels is refused before anything is allocated for it.
constexpr unsigned long kMaxPixels = 4096UL * 4096UL;

// libjpeg reports through the error manager; ours remembers the text and
// jumps back to decodeInto. It is a C library, so no exception may pass
// through its frames.
struct ErrorManager {
    jpeg_error_mgr pub;  // first, so that libjpeg's pointer to it is ours too
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void escape(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->escape, 1);
}

void onMessage(j_common_ptr cinfo, int level)
{
    // Level -1 is a warning: libjpeg carries on past damaged or cut-off data
    // by inventing the rest (grey blocks, a fake end marker). Data that needs
    // that is not the picture it claims to be.
    if (level < 0)
        escape(cinfo);
}

// Kept by decodeInto's caller: what libjpeg wrote into it is still sound
// after the longjmp, unlike locals of the frame that called setjmp.
struct Decoder {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
};

// Returns false with decoder.err.message set when libjpeg gives up.
// Holds no object with a destructor: a longjmp must not skip one.
bool decodeInto(Decoder& decoder, const unsigned char* data, std::size_t size, RgbPicture& out)
{
    jpeg_decompress_struct& cinfo = decoder.cinfo;
    cinfo.err = jpeg_std_error(&decoder.err.pub);
    decoder.err.pub.error_exit = escape;
    decoder.err.pub.emit_message = onMessage;
    decoder.err.message[0] = '\0';
    if (setjmp(decoder.err.escape)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    if (static_cast<unsigned long>(cinfo.image_width) * cinfo.image_height > kMaxPixels) {
        std::snprintf(decoder.err.message, sizeof decoder.err.message, "Picture of %u x %u pixels is too large",
                      static_cast<unsigned>(cinfo.image_width), static_cast<unsigned>(cinfo.image_height));
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    out.width = static_cast<int>(cinfo.output_width);
    out.height = static_cast<int>(cinfo.output_height);
    const std::size_t stride = std::size_t(cinfo.output_width) * 3;
    out.rgb.resize(stride * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.rgb.data() + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    // Reads on to the end marker, so that data cut off after the last row
    // is noticed too.
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

}  // namespace

RgbPicture decodeJpeg(const unsigned char* data, std::size_t size)
{
    static_assert(std::numeric_limits<unsigned long>::max() >= std::numeric_limits<std::size_t>::max(),
                  "jpeg_mem_src takes the size as unsigned long");
    Decoder decoder{};
    RgbPicture picture;
    if (!decodeInto(decoder, data, size, picture))
        throw AppError(Words::kPictureUnreadable.toStdString() + decoder.err.message);
    return picture;
}

QImage decodeJpegImage(std::span<const unsigned char> jpeg)
{
    const RgbPicture picture = decodeJpeg(jpeg.data(), jpeg.size());
    QImage image(picture.width, picture.height, QImage::Format_RGB888);
    if (image.isNull())
        throw AppError((Words::kPictureUnreadable + Words::kOutOfMemory).toStdString());
    // QImage pads its rows to four bytes; the decoded rows are packed.
    const std::size_t stride = std::size_t(picture.width) * 3;
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(image.scanLine(y), picture.rgb.data() + stride * y, stride);
    return image;
}

}  // namespace mokupita
