/*
 * Lays out and draws text with the fonts from the test assets and checks the result by measuring
 * it: line counts, sizes, and pixels whose alpha is above 128. Layout turns UTF-8 text, a style
 * and an optional width limit into lines with a size, and Render turns such a layout into an RGBA
 * image, so the drawing tests go through both. The assets folder is set once, before the first
 * test of the fixture runs. The last test checks the UTF-8 conversion alone and needs no fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Paths.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextRenderer.h"

namespace {

class TextTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { engine::Paths::SetAssetsDir(PURRLOT_TEST_ASSETS_DIR); }
    // Starting at byte 3 and stepping by 4 reads just the alpha of each RGBA pixel; the half-way
    // threshold leaves out faint edge pixels.
    static int InkPixels(const engine::PixelImage& img) {
        int n = 0;
        for (size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] > 128;
        return n;
    }
};

TEST_F(TextTest, PreferredSizeGrowsWithTextAndWrapsAtTheWidth) {
    engine::TextStyle style{.pixelSize = 40};
    auto shortText = engine::TextRenderer::Layout("Cat", style);
    auto longText = engine::TextRenderer::Layout("Cat with a hat", style);
    EXPECT_GT(longText.width, shortText.width);
    // A line's height comes from the style and not from its letters; the empty text at the end
    // must give the same height.
    EXPECT_EQ(longText.height, shortText.height);
    ASSERT_EQ(longText.lines.size(), 1u);

    auto wrapped = engine::TextRenderer::Layout("Cat with a hat and a scarf", style, 200);
    EXPECT_GT(wrapped.lines.size(), 1u);
    EXPECT_LE(wrapped.width, 200);
    EXPECT_GT(wrapped.height, shortText.height);
    // The space at which a line breaks is dropped, so it may show up on neither side of the break.
    for (const auto& line : wrapped.lines) {
        EXPECT_FALSE(line.empty());
        EXPECT_NE(line.front(), ' ');
        EXPECT_NE(line.back(), ' ');
    }
    // A word wider than the box is cut rather than overflowing.
    auto cut = engine::TextRenderer::Layout("Supercalifragilistic", style, 120);
    EXPECT_GT(cut.lines.size(), 1u);
    EXPECT_LE(cut.width, 120);
    // Explicit breaks and an empty text still give one line's height.
    EXPECT_EQ(engine::TextRenderer::Layout("a\nb", style).lines.size(), 2u);
    auto empty = engine::TextRenderer::Layout("", style);
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, shortText.height);
}

TEST_F(TextTest, JapaneseWrapsPerCharacterAndKoreanAtSpaces) {
    engine::TextStyle style{.pixelSize = 40};
    auto ja = engine::TextRenderer::Layout("ねこのぼうしをえらんでください", style, 250);
    EXPECT_GT(ja.lines.size(), 1u);
    EXPECT_LE(ja.width, 250);
    auto ko = engine::TextRenderer::Layout("고양이 모자를 골라 주세요", style, 250);
    // With a single line the rejoining below would prove nothing, so the test stops here.
    ASSERT_GT(ko.lines.size(), 1u);
    // Korean breaks between words only: rejoined lines give back the text.
    std::string joined;
    // One space per break is put back, so a break inside a word would leave an extra space and
    // fail the comparison.
    for (const auto& line : ko.lines) joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, "고양이 모자를 골라 주세요");
}

TEST_F(TextTest, JapaneseAndChineseLinesFollowTheLineBreakingRules) {
    // Marks that may not begin a line, such as closing brackets and small kana, and below them the
    // opening brackets that may not end one. As UTF-32, one element is one character.
    const std::u32string noStart = U"、。，．！？」』）】ーっゃゅょァィッャュョ…";
    const std::u32string noEnd = U"「『（【";
    const char* texts[] = {
        "「ネコ」のぼうしを、えらんでください。ちょっと待ってね！ショッピングはキャンセル？",
        "『ぼうし』と（くつ）をえらぶと、ネコがよろこびます。メッセージ：「ニャー」",
        "請選擇「帽子」和（鞋子），貓咪會很開心。稍等一下！要取消嗎？",
    };
    engine::TextStyle style{.pixelSize = 40};
    for (const char* text : texts) {
        // From six characters a line: narrower, a run that may not break (「ニャー」) is cut.
        for (int width = 240; width <= 560; width += 11) {
            const auto layout = engine::TextRenderer::Layout(text, style, width);
            std::string joined;
            for (size_t i = 0; i < layout.lines.size(); ++i) {
                const std::u32string line = engine::DecodeUtf8(layout.lines[i]);
                ASSERT_FALSE(line.empty());
                if (i > 0) {
                    EXPECT_EQ(noStart.find(line.front()), std::u32string::npos)
                        << text << " at " << width << ": line " << i << " " << layout.lines[i];
                }
                // The last line ends where the text ends and not at a chosen break, so the rule
                // does not apply to it.
                if (i + 1 < layout.lines.size()) {
                    EXPECT_EQ(noEnd.find(line.back()), std::u32string::npos)
                        << text << " at " << width << ": line " << i << " " << layout.lines[i];
                }
                joined += layout.lines[i];
            }
            EXPECT_EQ(joined, text) << "at " << width;  // nothing lost or added
        }
    }
}

TEST_F(TextTest, EveryScriptRendersWithGlyphsFromTheFont) {
    const std::pair<const char*, const char*> cases[] = {
        {"Korean", "고양이 옷 입히기"},         {"Japanese", "ねこの着せ替え"},
        {"ChineseTraditional", "貓咪換裝遊戲"}, {"Russian", "Наряди котика"},
        {"Spanish", "¡Viste al gatito!"},
    };
    for (const auto& [language, text] : cases) {
        const int face = engine::Fonts::FaceForLanguage(language);
        for (bool bold : {false, true}) {
            // Checked before drawing, since a box drawn for a missing glyph would count as ink
            // too.
            EXPECT_TRUE(engine::Fonts::Instance().ProvidesAll(text, bold, face)) << language;
            engine::TextStyle style{.pixelSize = 36, .bold = bold, .face = face};
            auto layout = engine::TextRenderer::Layout(text, style);
            auto img = engine::TextRenderer::Render(layout, style, engine::HAlign::Left);
            EXPECT_GT(img.width, 0) << language;
            EXPECT_GT(InkPixels(img), 100) << language;
        }
    }
    EXPECT_FALSE(engine::Fonts::Instance().ProvidesAll("🐱"));
}

TEST_F(TextTest, AlignmentPlacesTheLineInTheBox) {
    engine::TextStyle style{.pixelSize = 30};
    auto layout = engine::TextRenderer::Layout("Hi", style);
    auto firstInkColumn = [](const engine::PixelImage& img) {
        for (int x = 0; x < img.width; ++x)
            for (int y = 0; y < img.height; ++y)
                if (img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + 3] > 128) return x;
        return -1;
    };
    auto left = engine::TextRenderer::Render(layout, style, engine::HAlign::Left, 400);
    auto center = engine::TextRenderer::Render(layout, style, engine::HAlign::Center, 400);
    auto right = engine::TextRenderer::Render(layout, style, engine::HAlign::Right, 400);
    ASSERT_EQ(left.width, 400);
    EXPECT_LT(firstInkColumn(left), 10);
    // The ink need not start exactly at the edge of the layout, hence the tolerance of 10.
    EXPECT_NEAR(firstInkColumn(center), (400 - layout.width) / 2, 10);
    EXPECT_NEAR(firstInkColumn(right), 400 - layout.width, 10);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(engine::DecodeUtf8("a\xC3\xA9"), U"aé");
    // FF can begin no character and C3 lacks its second byte; each gives one U+FFFD.
    EXPECT_EQ(engine::DecodeUtf8("\xFF\xC3"), U"\uFFFD\uFFFD");
    EXPECT_EQ(engine::DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");  // overlong '/'
    EXPECT_EQ(engine::EncodeUtf8(U"고양이🐱"), "고양이🐱");
}

}  // namespace
