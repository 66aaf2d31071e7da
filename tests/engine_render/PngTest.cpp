#include "engine/render/PngCodec.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

using namespace engine;

namespace {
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
    for (const auto* bytes : {&truncated, &garbage}) {
        std::string error;
        EXPECT_FALSE(png::Decode(*bytes, &error));
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_FALSE(png::Decode({}, &error));
    EXPECT_FALSE(png::Encode(PixelImage{}, false, &error));
    PixelImage lying{4, 4, {}};  // says 4x4, has no pixels
    EXPECT_FALSE(png::Encode(lying, false, &error));
    EXPECT_FALSE(png::Load("/nonexistent/x.png", &error));
}
