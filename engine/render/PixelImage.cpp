/*
 * Pixel access and small edits on an RGBA8 picture held as one byte vector, row after row from y =
 * 0. A colour is packed with red in the top byte and alpha in the lowest. At and Set go through
 * the same bounds check and byte offset, while the whole-picture edits walk the bytes directly.
 */
#include <cstddef>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {
namespace {
// Widened to size_t before multiplying, so a large picture does not overflow int. At width 10,
// pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
std::size_t Offset(const PixelImage& img, int x, int y) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) +
            static_cast<std::size_t>(x)) *
           4;
}
// Also requires the buffer to reach the end of the last pixel, so a picture whose bytes are
// shorter than its size claims has no inside at all: At gives 0 and Set does nothing.
bool Inside(const PixelImage& img, int x, int y) {
    return x >= 0 && y >= 0 && x < img.width && y < img.height &&
           img.rgba.size() >= Offset(img, img.width - 1, img.height - 1) + 4;
}
}  // namespace

std::uint32_t PixelImage::At(int x, int y) const {
    if (!Inside(*this, x, y)) return 0;
    const std::uint8_t* p = rgba.data() + Offset(*this, x, y);
    // Bytes 255, 128, 0, 255 give 0xFF8000FF.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

void PixelImage::Set(int x, int y, std::uint32_t c) {
    if (!Inside(*this, x, y)) return;
    std::uint8_t* p = rgba.data() + Offset(*this, x, y);
    p[0] = static_cast<std::uint8_t>(c >> 24);
    p[1] = static_cast<std::uint8_t>(c >> 16);
    p[2] = static_cast<std::uint8_t>(c >> 8);
    p[3] = static_cast<std::uint8_t>(c);
}

void PixelImage::MakeOpaque() {
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
}

// Gives fully transparent pixels the colour of their visible neighbours, so filtered sampling at
// an edge does not mix in a stray colour. Alpha stays 0, and the fill reaches one pixel out from
// the visible area.
void PixelImage::BleedTransparentEdges() {
    if (Empty() || rgba.size() < static_cast<std::size_t>(width) * height * 4) return;
    const std::vector<std::uint8_t> src = rgba;
    auto alphaAt = [&](int x, int y) { return src[Offset(*this, x, y) + 3]; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (alphaAt(x, y) != 0) continue;
            unsigned r = 0, g = 0, b = 0, weight = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    const std::uint8_t* n = src.data() + Offset(*this, nx, ny);
                    if (n[3] == 0) continue;
                    // Weighted by alpha, so faint neighbours count less: red 200 at alpha 255 and
                    // red 100 at alpha 85 give 59500 / 340 = 175.
                    r += n[0] * unsigned{n[3]};
                    g += n[1] * unsigned{n[3]};
                    b += n[2] * unsigned{n[3]};
                    weight += n[3];
                }
            }
            // No visible neighbour: the pixel keeps its colour, and the division below never sees
            // zero.
            if (weight == 0) continue;
            std::uint8_t* p = rgba.data() + Offset(*this, x, y);
            p[0] = static_cast<std::uint8_t>(r / weight);
            p[1] = static_cast<std::uint8_t>(g / weight);
            p[2] = static_cast<std::uint8_t>(b / weight);
        }
    }
}

PixelImage PixelImage::Filled(int width, int height, std::uint32_t c) {
    PixelImage img;
    if (width <= 0 || height <= 0) return img;
    img.width = width;
    img.height = height;
    img.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = static_cast<std::uint8_t>(c >> 24);
        img.rgba[i + 1] = static_cast<std::uint8_t>(c >> 16);
        img.rgba[i + 2] = static_cast<std::uint8_t>(c >> 8);
        img.rgba[i + 3] = static_cast<std::uint8_t>(c);
    }
    return img;
}

}  // namespace engine
