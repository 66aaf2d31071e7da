// Characters the bundled fonts lack (emoji, Hebrew, Arabic, ...) take a visible box instead of
// vanishing, and the caret and the line width count that box.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Paths.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextRenderer.h"

namespace {

using engine::TextRenderer;
using engine::TextStyle;

class GlyphBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Paths::SetAssetsDir(PURRLOT_TEST_ASSETS_DIR);
        style.pixelSize = 60;
        if (!engine::Fonts::Instance().Get(60, false)) GTEST_SKIP() << "no font";
    }
    // Columns of the rendered line that hold any ink.
    static int InkColumns(const engine::PixelImage& img, int x0, int x1) {
        int n = 0;
        for (int x = x0; x < x1 && x < img.width; ++x) {
            for (int y = 0; y < img.height; ++y)
                if (img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + 3] > 128) {
                    ++n;
                    break;
                }
        }
        return n;
    }
    TextStyle style;
};

TEST_F(GlyphBoxTest, AMissingGlyphIsABoxThatTakesRoom) {
    const std::string cat = "\xF0\x9F\x98\xBA";  // an emoji no bundled face has
    ASSERT_FALSE(engine::Fonts::Instance().ProvidesAll(cat));
    const int ab = TextRenderer::LineWidth("AB", style);
    const int withBox = TextRenderer::LineWidth("A" + cat + "B", style);
    EXPECT_GT(withBox, ab + 30);
    // A selector after the emoji takes no room of its own: still one box.
    EXPECT_EQ(TextRenderer::LineWidth("A" + cat +
                                          "\xEF\xB8\x8F"
                                          "B",
                                      style),
              withBox);

    const int a = TextRenderer::LineWidth("A", style);
    const auto layout = TextRenderer::Layout("A" + cat + "B", style);
    const auto img = TextRenderer::Render(layout, style, engine::HAlign::Left);
    // The box's outline has ink where the emoji stands; an empty gap would have none.
    EXPECT_GE(InkColumns(img, a, withBox - (TextRenderer::LineWidth("B", style))), 8);
}

TEST_F(GlyphBoxTest, ScriptsTheFontsHaveDrawWithoutBoxes) {
    for (const char* s : {"Purrlot", "고양이", "ねこ", "猫咪", "кошка", "Ñandú", "★♪♥☆※←"}) {
        EXPECT_TRUE(engine::Fonts::Instance().ProvidesAll(s)) << s;
    }
    for (const char* s :
         {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", "\xE0\xB8\x81"}) {
        EXPECT_FALSE(engine::Fonts::Instance().ProvidesAll(s)) << s;
        EXPECT_GT(TextRenderer::LineWidth(s, style), 30) << s;  // boxes, not nothing
    }
}

}  // namespace
