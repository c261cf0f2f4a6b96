// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the two marks of the answer dialogs and writes them as baseline JPEG:
//   make-marks <right-mark.jpg> <wrong-mark.jpg>
// The marks are lit like rounded solids (a ring tube and two round bars) so
// that they read as friendly stamps rather than flat strokes. Every pixel is
// the mean of a grid of samples, which smooths the edges. Nothing here is
// random: the same library gives the same bytes on every run.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb operator+(Rgb a, Rgb b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
Rgb operator*(Rgb a, double k)
{
    return {a.r * k, a.g * k, a.b * k};
}

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

double dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 normalised(Vec3 v)
{
    const double length = std::sqrt(dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

// Light from the upper left, in front; the viewer looks straight down.
// Image y grows downwards, so "up" is negative y.
const Vec3 kLight = normalised({-0.5, -0.6, 0.8});
const Vec3 kHalfway = normalised({kLight.x, kLight.y, kLight.z + 1.0});

// Diffuse and a soft highlight on a surface of the given colour.
Rgb lit(Rgb base, Vec3 normal)
{
    const double diffuse = std::max(0.0, dot(normal, kLight));
    const double highlight = std::pow(std::max(0.0, dot(normal, kHalfway)), 24.0);
    const Rgb white{255, 255, 255};
    return base * (0.38 + 0.62 * diffuse) + white * (0.55 * highlight);
}

// The surface normal across a round tube: `across` runs from -1 at one edge
// to +1 at the other, (dx, dy) is the unit direction of +1 in the image.
Vec3 tubeNormal(double across, double dx, double dy)
{
    const double up = std::sqrt(std::max(0.0, 1.0 - across * across));
    return {across * dx, across * dy, up};
}

// What one sample point shows: a colour if the mark covers it.
using Shader = std::optional<Rgb> (*)(double x, double y);

struct Picture {
    int width;
    int height;
    std::vector<unsigned char> rgb;
};

Picture render(int width, int height, Rgb ground, Shader mark)
{
    constexpr int kGrid = 6;  // kGrid x kGrid samples per pixel
    Picture picture{width, height, std::vector<unsigned char>(std::size_t(width) * height * 3)};
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            Rgb sum;
            for (int sy = 0; sy < kGrid; ++sy) {
                for (int sx = 0; sx < kGrid; ++sx) {
                    const double x = px + (sx + 0.5) / kGrid;
                    const double y = py + (sy + 0.5) / kGrid;
                    sum = sum + mark(x, y).value_or(ground);
                }
            }
            const Rgb mean = sum * (1.0 / (kGrid * kGrid));
            unsigned char* out = &picture.rgb[(std::size_t(py) * width + px) * 3];
            out[0] = static_cast<unsigned char>(std::clamp(std::lround(mean.r), 0L, 255L));
            out[1] = static_cast<unsigned char>(std::clamp(std::lround(mean.g), 0L, 255L));
            out[2] = static_cast<unsigned char>(std::clamp(std::lround(mean.b), 0L, 255L));
        }
    }
    return picture;
}

// The right-answer mark: a thick red ring, centred, on white.
constexpr int kRightWidth = 144;
constexpr int kRightHeight = 134;
constexpr double kRingCentreX = kRightWidth / 2.0;
constexpr double kRingCentreY = kRightHeight / 2.0;
constexpr double kRingInner = 35.0;
constexpr double kRingOuter = 61.0;

std::optional<Rgb> ring(double x, double y)
{
    const double dx = x - kRingCentreX;
    const double dy = y - kRingCentreY;
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r < kRingInner || r > kRingOuter)
        return std::nullopt;
    const double across = (r - kRingInner) / (kRingOuter - kRingInner) * 2.0 - 1.0;
    return lit({222, 24, 32}, tubeNormal(across, dx / r, dy / r));
}

// The wrong-answer mark: a blue cross of two round-ended bars on a pale
// ground. The bar from upper left to lower right lies on top.
constexpr int kWrongWidth = 129;
constexpr int kWrongHeight = 122;
constexpr double kCrossCentreX = kWrongWidth / 2.0;
constexpr double kCrossCentreY = kWrongHeight / 2.0;
constexpr double kBarHalfLength = 55.0;  // centre to the middle of an end cap
constexpr double kBarHalfWidth = 12.5;

// Distance of (x, y) from the axis of the bar through the centre along the
// unit direction (ux, uy), with the offset from that axis in (ox, oy).
double fromBarAxis(double x, double y, double ux, double uy, double& ox, double& oy)
{
    const double dx = x - kCrossCentreX;
    const double dy = y - kCrossCentreY;
    // The nearest point of the axis; clamping it makes the end caps half discs.
    const double along = std::clamp(dx * ux + dy * uy, -kBarHalfLength, kBarHalfLength);
    ox = dx - along * ux;
    oy = dy - along * uy;
    return std::sqrt(ox * ox + oy * oy);
}

std::optional<Rgb> bar(double x, double y, double ux, double uy)
{
    double ox = 0, oy = 0;
    const double distance = fromBarAxis(x, y, ux, uy, ox, oy);
    if (distance > kBarHalfWidth)
        return std::nullopt;
    const double across = distance / kBarHalfWidth;
    const double nx = distance > 0 ? ox / distance : 0.0;
    const double ny = distance > 0 ? oy / distance : 0.0;
    return lit({28, 74, 214}, tubeNormal(across, nx, ny));
}

std::optional<Rgb> cross(double x, double y)
{
    const double k = std::sqrt(0.5);
    if (auto top = bar(x, y, k, k))
        return top;
    auto under = bar(x, y, k, -k);
    if (!under)
        return std::nullopt;
    // The top bar casts a narrow shadow on the one beneath, which shows
    // which bar lies on top.
    constexpr double kShadow = 4.0;
    double ox = 0, oy = 0;
    const double gap = fromBarAxis(x, y, k, k, ox, oy) - kBarHalfWidth;
    if (gap < kShadow)
        return *under * (0.6 + 0.4 * gap / kShadow);
    return under;
}

bool writeJpeg(const Picture& picture, const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::perror(path.c_str());
        return false;
    }
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);  // a compression error ends the program
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(picture.width);
    cinfo.image_height = static_cast<JDIMENSION>(picture.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 92, TRUE);  // baseline tables
    // Full colour resolution keeps the red and blue edges crisp.
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    const int stride = picture.width * 3;
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(&picture.rgb[std::size_t(cinfo.next_scanline) * stride]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const bool closed = std::fclose(file) == 0;
    if (!closed)
        std::perror(path.c_str());
    return closed;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <right-mark.jpg> <wrong-mark.jpg>\n", argv[0]);
        return 2;
    }
    const Picture right = render(kRightWidth, kRightHeight, {255, 255, 255}, ring);
    const Picture wrong = render(kWrongWidth, kWrongHeight, {236, 242, 250}, cross);
    if (!writeJpeg(right, argv[1]) || !writeJpeg(wrong, argv[2]))
        return EXIT_FAILURE;
    return EXIT_SUCCESS;
}
