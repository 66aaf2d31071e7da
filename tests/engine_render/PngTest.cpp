/*
 * Checks the PNG codec in memory and through files, then the colour bleeding that prepares
 * transparent pixels. A computed gradient is the reference for the round trips. Bad input must
 * come back as an empty result, with a message where the test looks for one. Pixels are 32-bit
 * values with red in the top byte and alpha in the lowest.
 */
#include "engine/render/PngCodec.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

using namespace engine;

namespace {
// Gives neighbouring pixels different channels, so swapped axes or channels show up. Pixel (4, 2)
// gets red 160, green 120, blue 102, alpha 183. Sizes up to 7x5 keep each channel within a byte;
// at y = 5 green would be 300 and spill into red.
PixelImage Gradient(int w, int h) {
    PixelImage img = PixelImage::Filled(w, h, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            img.Set(x, y,
                    (std::uint32_t(x * 40) << 24) | (std::uint32_t(y * 60) << 16) |
                        (std::uint32_t((x + y) * 17) << 8) | std::uint32_t(255 - x * y * 9));
        }
    }
    return img;
}
}  // namespace

TEST(Png, RoundTripKeepsEveryPixelAndOpaqueDropsAlpha) {
    const PixelImage img = Gradient(5, 3);
    auto bytes = png::Encode(img);
    ASSERT_TRUE(bytes);
    auto back = png::Decode(*bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 5);
    EXPECT_EQ(back->height, 3);
    EXPECT_EQ(back->rgba, img.rgba);

    // Dropping alpha must leave the colours as they are, not darkened by the old alpha.
    auto opaqueBytes = png::Encode(img, /*opaque=*/true);
    ASSERT_TRUE(opaqueBytes);
    auto opaque = png::Decode(*opaqueBytes);
    ASSERT_TRUE(opaque);
    PixelImage want = img;
    want.MakeOpaque();
    EXPECT_EQ(opaque->rgba, want.rgba);

    testsupport::TempDir dir;
    ASSERT_TRUE(png::Save(dir / "Share" / "shot.png", img));
    auto loaded = png::Load(dir / "Share" / "shot.png");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->rgba, img.rgba);
}

TEST(Png, BrokenInputIsAnErrorNotACrash) {
    auto good = png::Encode(Gradient(4, 4));
    ASSERT_TRUE(good);
    const std::vector<std::uint8_t> truncated(good->begin(), good->begin() + good->size() / 2);
    const std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'p', 'n', 'g'};
    std::vector<std::uint8_t> huge(*good);  // the header claims 100000 x 100000 pixels
    // In a PNG the width starts at byte 16 and the height at byte 20, both big-endian; 0x000186a0
    // is 100000. The header checksum is not updated, yet the error must still be about the size.
    for (std::size_t at : {16u, 20u}) {
        huge[at] = 0;
        huge[at + 1] = 0x01;
        huge[at + 2] = 0x86;
        huge[at + 3] = 0xa0;
    }
    // Found by the fuzzer: another format the image library knows by its content, whose header
    // asks for petabytes. Only PNG is read.
    const std::vector<std::uint8_t> otherFormat{
        0x67, 0x69, 0x6d, 0x70, 0x20, 0x78, 0x63, 0x66, 0x20, 0x00, 0x00, 0xb0, 0x60,
        0x00, 0x00, 0x0d, 0x44, 0xae, 0x44, 0x48, 0x49, 0x4e, 0x0d, 0x44, 0xae};
    const std::vector<std::uint8_t>* inputs[] = {&truncated, &garbage, &huge, &otherFormat};
    // Pointers let the loop recognise the huge input by address, the one whose message is checked.
    for (const auto* bytes : inputs) {
        std::string error;
        EXPECT_FALSE(png::Decode(*bytes, &error));
        EXPECT_FALSE(error.empty());
        if (bytes == &huge) {
            EXPECT_NE(error.find("too large"), std::string::npos) << error;
        }
    }
    std::string error;
    EXPECT_FALSE(png::Decode({}, &error));
    EXPECT_FALSE(png::Encode(PixelImage{}, false, &error));
    // The encoder must compare the pixel count with the size, or it would read past the end of the
    // vector.
    PixelImage lying{4, 4, {}};  // says 4x4, has no pixels
    EXPECT_FALSE(png::Encode(lying, false, &error));
    EXPECT_FALSE(png::Load("/nonexistent/x.png", &error));
}

TEST(PixelImage, TransparentEdgesTakeTheirVisibleNeighboursColour) {
    // red | clear black | clear black ; the middle borders red, the right one nothing visible.
    PixelImage img = PixelImage::Filled(3, 1, 0);
    img.Set(0, 0, 0xff0000ff);
    // The colour moves one pixel only: the middle one turns red but keeps alpha 0, so it passes
    // nothing on to the right one.
    img.BleedTransparentEdges();
    EXPECT_EQ(img.At(0, 0), 0xff0000ffu);
    EXPECT_EQ(img.At(1, 0), 0xff000000u);  // red, still fully transparent
    EXPECT_EQ(img.At(2, 0), 0x00000000u);
    // Neighbours count by how visible they are.
    PixelImage mix = PixelImage::Filled(3, 1, 0);
    mix.Set(0, 0, 0xff0000ff);
    mix.Set(2, 0, 0x0000ff55);
    mix.BleedTransparentEdges();
    // Weights are the alphas 255 and 85, so 3 to 1: red 255 * 255 / 340 = 191 (0xbf), green 255 *
    // 85 / 340 = 63 (0x3f), both rounded down. Alpha stays 0.
    EXPECT_EQ(mix.At(1, 0), 0xbf003f00u);
}
