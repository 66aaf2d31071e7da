/*
 * Checks that pictures and atlases load by path without extension, are shared on repeated loads,
 * and fail with an empty result and a single log line. The first fixture writes small files into a
 * temporary folder and uses a recording backend, which is enough for sizes, names and messages.
 * The second draws through a headless SDL backend and reads the pixels back, to follow prefetched
 * pictures from the worker thread through Pump into their textures. A prefetch starts the work
 * early; a later load finishes whatever is still outstanding and reports any failure.
 */
#include "engine/render/AssetCache.h"

#include <gtest/gtest.h>

#include <png.h>

#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <thread>

#include "TestSupport.h"
#include "engine/core/Paths.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/SdlRenderBackend.h"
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
        // 250 x 100 pixels, so at 100 pixels a unit the sprite should measure 2.5 x 1.
        ASSERT_TRUE(png::Save(dress / "07_F_0001.png", PixelImage::Filled(250, 100, 0xff00ffff)));
        ASSERT_TRUE(png::Save(dir_ / "Atlas" / "kind.png", PixelImage::Filled(64, 32, 0xffffffff)));
        // "hat_p" leaves out the pivot to get the default centre. "outside" ends at x 40 + 32 = 72
        // in a picture 64 wide, and "malformed" has text for a number; both must be left out
        // without losing the good entries. The stream is a temporary, so the file is closed at the
        // end of the statement.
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
    // Declared after the backend it refers to, so it is built later and destroyed earlier.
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
    // The same texture handle comes back, so the second load did not create another texture.
    EXPECT_EQ(cache_.LoadSprite("Dress/07_F/07_F_0001").GetTexture(), s.GetTexture());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(AssetCacheTest, MissingOrBrokenPictureGivesEmptySpriteAndOneLogLine) {
    // Four ways to fail: no such file, a file that is not a picture, a path that climbs out of the
    // root, and an absolute path.
    for (const char* path : {"Dress/07_F/07_F_9999", "Dress/broken", "../outside", "/etc/x"}) {
        SCOPED_TRACE(path);
        // Created anew for each path so that its count covers that path alone. Three loads with
        // one line show that a failure is remembered as well.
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
    // An entry rejected while loading behaves like an unknown name: an empty sprite and no further
    // log line.
    EXPECT_TRUE(atlas->GetSprite("outside").Empty());
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(cache_.LoadAtlas("Atlas/kind"), atlas);

    EXPECT_EQ(cache_.LoadAtlas("Atlas/none"), nullptr);
    // An index with a size but no sprites is refused as a whole, with null instead of an empty
    // atlas.
    EXPECT_EQ(SpriteAtlas::Parse("{\"size\": [1, 1]}", nullptr, "x"), nullptr);
}

// The atlas packer and the loader must agree on the index format.
TEST(PackagedAtlases, EveryEntryLoads) {
    const std::filesystem::path root = PURRLOT_TEST_ASSETS_DIR;
    // With an error code, a folder that does not exist gives false instead of an exception.
    std::error_code ec;
    PURRLOT_REQUIRE_PIECE(std::filesystem::is_directory(root / "Atlas", ec), "no packaged atlases");
    RecordingRenderBackend backend;
    AssetCache cache(backend);
    cache.SetRoot(root);
    LogCapture log;
    int atlases = 0;
    for (const auto& e : std::filesystem::directory_iterator(root / "Atlas")) {
        // Only the index files name an atlas. The stem drops the extension because LoadAtlas takes
        // the path without it.
        if (e.path().extension() != ".json") continue;
        const std::string name = "Atlas/" + e.path().stem().string();
        auto atlas = cache.LoadAtlas(name);
        ASSERT_NE(atlas, nullptr) << name;
        EXPECT_GT(atlas->Count(), 0u) << name;
        for (const auto& sprite : atlas->Names()) EXPECT_FALSE(atlas->GetSprite(sprite).Empty());
        ++atlases;
    }
    // Without this count, a folder holding no index file would pass with nothing checked.
    EXPECT_GT(atlases, 0);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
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
    // The broken and missing pictures have been prefetched by now, but nothing is logged about
    // them until somebody asks for them.
    EXPECT_EQ(log.Count("Picture"), 0);
    EXPECT_TRUE(cache_.LoadSprite("Dress/broken").Empty());
    EXPECT_TRUE(cache_.LoadSprite("Dress/none").Empty());
    EXPECT_EQ(log.Count("Picture broken: Dress/broken"), 1);
    EXPECT_EQ(log.Count("Picture missing: Dress/none"), 1);
}

namespace {

// Writes a PNG the way other tools may: grey or RGBA, interlaced or not.
void WritePng(const std::filesystem::path& file, const PixelImage& rgba, bool grey,
              bool interlaced) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    ASSERT_TRUE(png && info);
    // No error callbacks were passed, so libpng reports a failure by jumping back to this point.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        FAIL() << "libpng could not write the fixture";
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, rgba.width, rgba.height, 8,
                 grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGBA,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<std::uint8_t> rows;
    // Bytes in one packed row: for 300 pixels, 300 in grey and 1200 in RGBA.
    const std::size_t stride = static_cast<std::size_t>(rgba.width) * (grey ? 1 : 4);
    for (int y = 0; y < rgba.height; ++y)
        for (int x = 0; x < rgba.width; ++x) {
            // The source has four bytes a pixel in either case. Grey output keeps the red byte
            // alone, so a grey image must have equal channels to survive the round trip.
            const std::uint8_t* p =
                rgba.rgba.data() + (static_cast<std::size_t>(y) * rgba.width + x) * 4;
            if (grey)
                rows.push_back(p[0]);
            else
                rows.insert(rows.end(), p, p + 4);
        }
    // Collected only after all rows are stored, since a growing vector may move its data and leave
    // earlier pointers dangling. With the whole image at hand, png_write_image also handles the
    // passes of an interlaced file.
    std::vector<png_bytep> pointers;
    for (int y = 0; y < rgba.height; ++y) pointers.push_back(rows.data() + stride * y);
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

// Tall enough for several bands of rows; every row and column differs.
PixelImage Ramp(int w, int h, bool grey) {
    PixelImage img = PixelImage::Filled(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // For x = 10, y = 300 in colour: red is 370 & 255 = 114, green is 300 / 3 = 100, and
            // blue is 10 + 1 * 40 = 50, because 300 / 256 is divided as integers first. Red
            // repeats every 256 rows; green and blue tell such rows apart.
            const std::uint32_t r = static_cast<std::uint32_t>((x * 7 + y) & 0xff);
            const std::uint32_t g = grey ? r : static_cast<std::uint32_t>((y / 3) & 0xff);
            const std::uint32_t b =
                grey ? r : static_cast<std::uint32_t>((x + y / 256 * 40) & 0xff);
            img.Set(x, y, (r << 24) | (g << 16) | (b << 8) | 0xff);
        }
    return img;
}

class SdlAssetCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The final 0 keeps a driver already chosen in the environment. It has to be set before
        // the backend starts SDL.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        backend_ = SdlRenderBackend::Headless(16, 16);
        ASSERT_NE(backend_, nullptr);
        cache_ = std::make_unique<AssetCache>(*backend_);
        cache_->SetRoot(dir_.path());
        // WritePng opens its file with fopen, which does not create folders.
        std::filesystem::create_directories(dir_ / "Dress");
    }
    void TearDown() override {
        // The cache goes first because it works on the backend through a reference.
        cache_.reset();
        backend_.reset();
    }
    // The texture as drawn one to one.
    PixelImage Drawn(const TextureHandle& t) {
        // The target has the size of the texture, so each texel lands on one pixel and the result
        // can be compared directly.
        auto target = backend_->CreateTarget(t->Width(), t->Height());
        backend_->SetTarget(target);
        backend_->Clear({0, 0, 0, 1});
        backend_->Draw(
            {t, {}, {0, 0, static_cast<float>(t->Width()), static_cast<float>(t->Height())}});
        // Read while the target is still set; the reset below sends later drawing back to the
        // default output.
        PixelImage out = backend_->ReadPixels();
        backend_->SetTarget(nullptr);
        return out;
    }
    TempDir dir_;
    std::unique_ptr<SdlRenderBackend> backend_;
    std::unique_ptr<AssetCache> cache_;
};

}  // namespace

TEST_F(SdlAssetCacheTest, PrefetchedPicturesReachTheirTexturesBandByBandWithEveryPixelInPlace) {
    struct Case {
        const char* name;
        bool grey, interlaced;
    };
    // 300 pixels wide: a band of rows is 873 rows, so 2000 rows come in three.
    const Case cases[] = {
        {"rgba", false, false}, {"grey", true, false}, {"interlaced", false, true}};
    // Three bands means 873 + 873 + 254 rows. At 1200 bytes a row, a full band is 1,047,600 bytes,
    // just under 1 MiB.
    for (const Case& c : cases)
        WritePng(dir_ / "Dress" / (std::string(c.name) + ".png"), Ramp(300, 2000, c.grey), c.grey,
                 c.interlaced);
    LogCapture log;
    for (const Case& c : cases) cache_->Prefetch(std::string("Dress/") + c.name);
    // A frame's budget of nothing still moves one band on: the pictures arrive over frames.
    for (int frame = 0; frame < 400; ++frame) {
        // Three pictures of three bands need nine calls at one band each. The many extra turns and
        // the short sleep leave the worker time to decode.
        cache_->Pump(std::chrono::steady_clock::duration::zero());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextureHandle t = cache_->LoadTexture(std::string("Dress/") + c.name);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->Width(), 300);
        ASSERT_EQ(t->Height(), 2000);
        const PixelImage want = Ramp(300, 2000, c.grey), got = Drawn(t);
        int wrong = 0;
        // Samples 286 rows by 100 columns instead of all 600,000 pixels. Mismatches are counted,
        // so a misplaced band gives one failure and not thousands.
        for (int y = 0; y < 2000; y += 7)
            for (int x = 0; x < 300; x += 3) wrong += got.At(x, y) != want.At(x, y);
        EXPECT_EQ(wrong, 0);
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SdlAssetCacheTest, APictureBrokenPartWayIsReportedOnceAndLeavesNoTexture) {
    png::Save(dir_ / "Dress" / "whole.png", Ramp(300, 2000, false));
    auto bytes = *Paths::ReadFile(dir_ / "Dress" / "whole.png");
    // Keeps the first 60 percent of the bytes, so the header is intact and the picture ends amid
    // its rows. The product comes before the division; 6 / 10 alone would be 0 in integers.
    std::ofstream(dir_ / "Dress" / "cut.png", std::ios::binary)
        << bytes.substr(0, bytes.size() * 6 / 10);
    LogCapture log;
    cache_->Prefetch("Dress/cut");
    // Gives the worker time to reach the cut and Pump the chance to take the bands decoded before
    // it, so the failure can come with part of the picture already handed over.
    for (int frame = 0; frame < 50; ++frame) {
        cache_->Pump(std::chrono::milliseconds(2));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(cache_->LoadSprite("Dress/cut").Empty());
    // Asked for twice on purpose: the second load must not log again.
    EXPECT_TRUE(cache_->LoadSprite("Dress/cut").Empty());
    EXPECT_EQ(log.Count("Picture broken: Dress/cut"), 1);
}

TEST_F(SdlAssetCacheTest, TheCacheGoesAtOnceWhileTheWorkerWaitsForItsBandsToBeTaken) {
    // More decoded bands than the worker may hold: it waits for uploads that never come.
    png::Save(dir_ / "Dress" / "big.png", Ramp(1024, 1024, false));
    for (int i = 0; i < 6; ++i)
        std::filesystem::copy_file(dir_ / "Dress" / "big.png",
                                   dir_ / "Dress" / ("big" + std::to_string(i) + ".png"));
    for (int i = 0; i < 6; ++i) cache_->Prefetch("Dress/big" + std::to_string(i));
    // No Pump is called here, so nothing takes the bands and the worker has time to fill up and
    // stop.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    cache_->Clear();  // the worker drops them and goes on with nothing
    // The same names again: Clear must also forget the earlier requests, and the worker must still
    // be able to serve new ones.
    for (int i = 0; i < 6; ++i) cache_->Prefetch("Dress/big" + std::to_string(i));
    EXPECT_NE(cache_->LoadTexture("Dress/big5"), nullptr);  // the earlier ones come on the way
    // Nothing is pumped here either, so the worker may be waiting again when the cache is
    // destroyed.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto start = std::chrono::steady_clock::now();
    // Destruction must wake a waiting worker and end it without further uploads. The limit of two
    // seconds leaves room for a slow machine.
    cache_.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}
