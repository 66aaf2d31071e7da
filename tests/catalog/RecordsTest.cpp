// The catalog records: kind rules, item layers and icons, layer positions, CatInfo's tables.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Preferences.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/SpriteAtlas.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/CatProduct.h"
#include "game/catalog/Secret.h"

namespace catalog_test {
namespace {

using namespace game;

// Checks the catalog records without a database: each is built directly and its derived fields are
// compared with values written in the test. The fixture publishes one small sprite atlas through
// three static pointers of CatInfo, from which the records take their icons, so a record must be
// built after SetUp to find any. TearDown clears the pointers because statics outlive a single
// test. The layer test also goes through the shared Preferences, while the last test uses no
// fixture at all.
class RecordsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // One atlas holding every name the records look up; each sprite is named after its key.
        auto texture = backend_.CreateBlankTexture(64, 64);
        std::string sprites;
        // kind_25_n and item_25_0001 have to stay in this list: without them, the empty icons
        // expected for kind 25 would only prove that a sprite is missing.
        for (const char* name :
             {"kind_11_n", "kind_11_p", "kind_11_off", "kind_25_n", "item_03_0001", "item_24_0003",
              "item_01_0012", "item_25_0001", "item_halloween"}) {
            if (!sprites.empty()) sprites += ",";
            // Doubled braces are fmt's escape for literal ones, so the first name becomes
            // "kind_11_n":{"x":0,"y":0,"w":8,"h":8}.
            sprites += fmt::format(R"("{}":{{"x":0,"y":0,"w":8,"h":8}})", name);
        }
        // These pieces are joined without fmt, so both closing braces are literal: one ends the
        // sprites object, the other the whole document.
        atlas_ = engine::SpriteAtlas::Parse(R"({"size":[64,64],"sprites":{)" + sprites + "}}",
                                            texture, "test");
        ASSERT_TRUE(atlas_);
        CatInfo::spriteAtlasKind = CatInfo::spriteAtlasItem = CatInfo::spriteAtlasItemTheme =
            atlas_;
    }
    void TearDown() override {
        CatInfo::spriteAtlasKind = CatInfo::spriteAtlasItem = CatInfo::spriteAtlasItemTheme =
            nullptr;
    }
    CatPartsItem Item(int kind, std::string number,
                      CatPartsItemTheme theme = CatPartsItemTheme::NONE) {
        // The kind name is padded to two digits, so kind 3 becomes kind_03, the same form as in
        // the icon key item_03_0001.
        return CatPartsItem(1,
                            std::make_shared<CatPartsKind>(kind, fmt::format("kind_{:02}", kind)),
                            std::move(number), false, false, false, false, 0, 0, false, theme);
    }
    // Declared before atlas_ and therefore destroyed after it, as the atlas holds a texture this
    // backend created.
    engine::RecordingRenderBackend backend_;
    SpriteAtlasPtr atlas_;
};

TEST_F(RecordsTest, KindRulesFollowTheKindType) {
    // seq: isNotDelete, isFixed, isMultiple
    const std::map<int, std::tuple<bool, bool, bool>> special = {
        {1, {true, true, false}},    {2, {true, true, false}},   {7, {false, true, true}},
        {11, {false, false, false}}, {20, {false, false, true}}, {21, {false, false, true}},
        {22, {false, false, true}},  {23, {false, false, true}}, {24, {true, true, false}},
        {25, {false, false, true}},  {33, {false, false, true}},
    };
    for (int seq = 1; seq <= 33; ++seq) {
        const CatPartsKind k(seq, "k");
        const auto it = special.find(seq);
        // A kind absent from the table must follow the common rule; kind 3, for example, is
        // expected as deletable, fixed and not multiple.
        const auto expected = it == special.end() ? std::tuple(false, true, false) : it->second;
        EXPECT_EQ(std::tuple(k.isNotDelete, k.isFixed, k.isMultiple), expected) << "kind " << seq;
        EXPECT_EQ(static_cast<int>(k.catPartsKindType), seq);
    }
    const CatPartsKind hat(11, "kind_11");
    EXPECT_EQ(hat.spKindIconN.Name(), "kind_11_n");
    EXPECT_EQ(hat.spKindIconP.Name(), "kind_11_p");
    EXPECT_EQ(hat.spKindIconOFF.Name(), "kind_11_off");
    const CatPartsKind overlay(25, "kind_25");  // no icons, even when the atlas has one
    EXPECT_TRUE(overlay.spKindIconN.Empty());
    // No atlas name begins with "nothing", so the lookup has to end in an empty sprite rather than
    // a failure.
    const CatPartsKind missing(3, "nothing");
    EXPECT_TRUE(missing.spKindIconN.Empty());
}

TEST_F(RecordsTest, ItemsListTheLayersOfTheirKindAndFindTheirIcons) {
    using S = CatPartsSubItemType;
    EXPECT_TRUE(Item(1, "0012").listCatPartsSubItemType.empty());
    // Comparing whole vectors pins the order of the layers as well as their presence.
    EXPECT_EQ(Item(32, "0001").listCatPartsSubItemType, (std::vector{S::Onepiece1, S::Onepiece2}));
    EXPECT_EQ(Item(10, "0001").listCatPartsSubItemType,
              (std::vector{S::Outer1, S::Outer2, S::Outer3}));
    EXPECT_EQ(Item(2, "0001").listCatPartsSubItemType, (std::vector{S::MainHead, S::MainLower}));
    EXPECT_TRUE(Item(40, "0001").listCatPartsSubItemType.empty());

    EXPECT_EQ(Item(3, "0001").spItemIcon.Name(), "item_03_0001");
    EXPECT_EQ(Item(24, "0003").spItemIcon.Name(), "item_24_0003");
    EXPECT_EQ(Item(1, "0012").spItemIcon.Name(), "item_01_0012");
    EXPECT_TRUE(Item(25, "0001").spItemIcon.Empty());
    EXPECT_TRUE(Item(3, "0001").spItemTheme.Empty());
    EXPECT_EQ(Item(3, "0001", CatPartsItemTheme::HALLOWEEN).spItemTheme.Name(), "item_halloween");
}

TEST_F(RecordsTest, LayersTakeTheirDefaultOrItemPositionAndTheTextSettings) {
    engine::Preferences::Instance().Open(::testing::TempDir() + "records-prefs.json");
    // The temp file can survive an earlier run, so old keys are cleared. Only the font size is
    // then set, which makes colour 0 and style 1 below the defaults.
    engine::Preferences::Instance().DeleteAll();
    engine::Preferences::Instance().SetInt("TextSettingFontSize", 4);
    auto item = std::make_shared<CatPartsItem>(Item(3, "0001"));
    struct Case {
        int seq;
        bool useNew;
        int nx, ny;
        float x, y;
    };
    // With useNew the expected values fit x = (nx - 540) / 100 and y = -ny / 100: 540, 477 gives
    // 0.0, -4.77 and 0, 0 gives -5.4, 0.0. Without it, layers 13, 2 and 47 have default positions,
    // while 48 and 0 land where 0, 0 would.
    const Case cases[] = {
        {13, false, 0, 0, 0.05f, -7.08f},   {13, true, 540, 477, 0.0f, -4.77f},
        {13, true, 0, 0, -5.4f, 0.0f},      {2, false, 0, 0, -2.64f, -3.44f},
        {47, false, 0, 0, -3.07f, -12.29f}, {48, false, 0, 0, -5.4f, 0.0f},
        {0, false, 0, 0, -5.4f, 0.0f},
    };
    for (const auto& c : cases) {
        const CatPartsSubItem l(c.seq, "f", 3, -2, 1, item, c.useNew, c.nx, c.ny);
        EXPECT_FLOAT_EQ(l.initPositionX, c.x) << c.seq;
        EXPECT_FLOAT_EQ(l.initPositionY, c.y) << c.seq;
        EXPECT_EQ(std::tuple(l.overTextColor, l.overTextStyle, l.overTextSize),
                  std::tuple(0, 1, 4));
        EXPECT_FALSE(l.overText.has_value());
    }
    // This constructor takes a finished position and text settings: 1.5, -2.5 is kept unconverted,
    // and size 9 wins over the 4 in Preferences.
    const CatPartsSubItem stored(13, "f", 3, 5, 2, item, 1.5f, -2.5f, std::string("t"), 7, 8, 9);
    EXPECT_EQ(std::tuple(stored.initPositionX, stored.initPositionY, stored.useNewPosition,
                         stored.overTextSize),
              std::tuple(1.5f, -2.5f, false, 9));
}

TEST(CatInfoTables, ConstantsAndColours) {
    EXPECT_EQ(CatInfo::arrayTextColor.size(), 12u);
    // Colour channels are stored as fractions of 255, so they are compared as floats.
    EXPECT_FLOAT_EQ(CatInfo::arrayTextColor[0].r, 75 / 255.0f);
    EXPECT_FLOAT_EQ(CatInfo::arrayTextColor[11].b, 244 / 255.0f);
    EXPECT_EQ(CatInfo::arrayNotDeleteCatPartsKindSeq,
              (std::array{CatPartsKindType::Cat, CatPartsKindType::Eye, CatPartsKindType::Mouth}));
    EXPECT_EQ(Secret().seq, 0);
    EXPECT_EQ(CatProduct().seq, 0);
}

}  // namespace
}  // namespace catalog_test
