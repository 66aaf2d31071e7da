#include "engine/render/AssetCache.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TestSupport.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/Texture.h"
#include "support/MissingPiece.h"

using namespace engine;
using testsupport::LogCapture;
using testsupport::TempDir;

namespace {

class AssetCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto dress = dir_ / "Dress" / "07_F";
        ASSERT_TRUE(png::Save(dress / "07_F_0001.png", PixelImage::Filled(250, 100, 0xff00ffff)));
        ASSERT_TRUE(png::Save(dir_ / "Atlas" / "kind.png", PixelImage::Filled(64, 32, 0xffffffff)));
        std::ofstream(dir_ / "Atlas" / "kind.json") << R"({"size": [64, 32], "sprites": {
            "hat_n": {"x": 0, "y": 0, "w": 32, "h": 32, "pivot": [0.5, 0]},
            "hat_p": {"x": 32, "y": 0, "w": 32, "h": 16},
            "outside": {"x": 40, "y": 20, "w": 32, "h": 32},
            "malformed": {"x": "zero", "y": 0, "w": 1, "h": 1}}})";
        std::ofstream(dir_ / "Dress" / "broken.png") << "not a picture";
        cache_.SetRoot(dir_.path());
    }
    TempDir dir_;
    RecordingRenderBackend backend_;
    AssetCache cache_{backend_};
};

}  // namespace

TEST_F(AssetCacheTest, SpriteByPathWithoutExtensionIsCachedAndSizedInWorldUnits) {
    LogCapture log;
    const Sprite s = cache_.LoadSprite("Dress/07_F/07_F_0001");
    ASSERT_FALSE(s.Empty());
    EXPECT_EQ(s.Rect(), (RectI{0, 0, 250, 100}));
    EXPECT_FLOAT_EQ(s.WorldWidth(), 2.5f);
    EXPECT_FLOAT_EQ(s.WorldHeight(), 1.0f);
    EXPECT_FLOAT_EQ(s.PivotPixelsX(), 125.0f);
    EXPECT_FLOAT_EQ(s.PivotPixelsY(), 50.0f);
    EXPECT_EQ(cache_.LoadSprite("Dress/07_F/07_F_0001").GetTexture(), s.GetTexture());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(AssetCacheTest, MissingOrBrokenPictureGivesEmptySpriteAndOneLogLine) {
    for (const char* path : {"Dress/07_F/07_F_9999", "Dress/broken", "../outside", "/etc/x"}) {
        SCOPED_TRACE(path);
        LogCapture log;
        for (int i = 0; i < 3; ++i) {
            const Sprite s = cache_.LoadSprite(path);
            EXPECT_TRUE(s.Empty());
            EXPECT_EQ(s.WorldWidth(), 0.0f);
        }
        EXPECT_EQ(log.errors.size(), 1u);
    }
}

TEST_F(AssetCacheTest, AtlasLookupByName) {
    LogCapture log;
    auto atlas = cache_.LoadAtlas("Atlas/kind");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(log.errors.size(), 1u);  // the two bad entries, in one line
    EXPECT_EQ(atlas->Names(), (std::vector<std::string>{"hat_n", "hat_p"}));
    struct Case {
        const char* name;
        RectI rect;
        float pivotX, pivotY;
    };
    for (const Case& c :
         {Case{"hat_n", {0, 0, 32, 32}, 0.5f, 0.0f}, Case{"hat_p", {32, 0, 32, 16}, 0.5f, 0.5f}}) {
        const Sprite s = atlas->GetSprite(c.name);
        ASSERT_FALSE(s.Empty()) << c.name;
        EXPECT_EQ(s.Rect(), c.rect);
        EXPECT_EQ(s.PivotX(), c.pivotX);
        EXPECT_EQ(s.PivotY(), c.pivotY);
        EXPECT_EQ(s.GetTexture(), atlas->GetTexture());
    }
    // Unknown names are asked for on purpose (icons some items lack): empty and silent.
    EXPECT_TRUE(atlas->GetSprite("hat_off").Empty());
    EXPECT_TRUE(atlas->GetSprite("outside").Empty());
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(cache_.LoadAtlas("Atlas/kind"), atlas);

    EXPECT_EQ(cache_.LoadAtlas("Atlas/none"), nullptr);
    EXPECT_EQ(SpriteAtlas::Parse("{\"size\": [1, 1]}", nullptr, "x"), nullptr);
}

// The atlas packer and the loader must agree on the index format.
TEST(PackagedAtlases, EveryEntryLoads) {
    const std::filesystem::path root = PURRLOT_TEST_ASSETS_DIR;
    std::error_code ec;
    PURRLOT_REQUIRE_PIECE(std::filesystem::is_directory(root / "Atlas", ec), "no packaged atlases");
    RecordingRenderBackend backend;
    AssetCache cache(backend);
    cache.SetRoot(root);
    LogCapture log;
    int atlases = 0;
    for (const auto& e : std::filesystem::directory_iterator(root / "Atlas")) {
        if (e.path().extension() != ".json") continue;
        const std::string name = "Atlas/" + e.path().stem().string();
        auto atlas = cache.LoadAtlas(name);
        ASSERT_NE(atlas, nullptr) << name;
        EXPECT_GT(atlas->Count(), 0u) << name;
        for (const auto& sprite : atlas->Names()) EXPECT_FALSE(atlas->GetSprite(sprite).Empty());
        ++atlases;
    }
    EXPECT_GT(atlases, 0);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(AssetCacheTest, PrefetchedPicturesLoadAsTheSamePicturesAndBrokenOnesStillSaySo) {
    LogCapture log;
    for (const char* path : {"Atlas/kind", "Dress/07_F/07_F_0001", "Dress/broken", "Dress/none"})
        cache_.Prefetch(path);
    cache_.Prefetch("Atlas/kind");  // twice is once
    auto atlas = cache_.LoadAtlas("Atlas/kind");
    ASSERT_TRUE(atlas);
    const Sprite s = cache_.LoadSprite("Dress/07_F/07_F_0001");
    EXPECT_EQ(s.Rect(), (RectI{0, 0, 250, 100}));
    EXPECT_EQ(log.Count("Picture"), 0);
    EXPECT_TRUE(cache_.LoadSprite("Dress/broken").Empty());
    EXPECT_TRUE(cache_.LoadSprite("Dress/none").Empty());
    EXPECT_EQ(log.Count("Picture broken: Dress/broken"), 1);
    EXPECT_EQ(log.Count("Picture missing: Dress/none"), 1);
}
