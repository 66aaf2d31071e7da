// The pieces under the picture buttons: the GIF writer, the recorder's frame size, gallery
// files that never replace each other, the desktop permission, and the keyframe animator.
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "CaptureFixture.h"
#include "engine/anim/Animator.h"
#include "engine/app/Engine.h"
#include "engine/gif/GifEncoder.h"
#include "engine/gif/GifRecorder.h"
#include "engine/render/PngCodec.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/capture/CaptureFiles.h"
#include "platform/GallerySaver.h"

namespace capture_test {
namespace {

namespace fs = std::filesystem;

// A still scene with one moving square: what a recording of the dress-up screen looks like.
std::vector<engine::PixelImage> MovingSquare(int w, int h, int frames) {
    // Pixels are packed as 0xRRGGBBAA. Frames differ only in the square's place, so an encoder
    // sees a large still area and a small moving one.
    std::vector<engine::PixelImage> out;
    for (int f = 0; f < frames; ++f) {
        engine::PixelImage p = engine::PixelImage::Filled(w, h, 0xfff0e6ff);
        // Red ramps across the left third while green, blue and alpha stay fixed. At w = 120 the
        // third is 40 wide, so red runs from 0 to 39 * 255 / 40 = 248. The ramp gives more shades
        // than flat fills would, which strains a GIF palette. Below w = 3 the inner loop has no
        // turns, so the division by w / 3 is not reached with zero.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w / 3; ++x)
                p.Set(x, y, (static_cast<std::uint32_t>(x * 255 / (w / 3)) << 24) | 0x4080ff);
        // The square starts at the centre and moves two pixels right per frame: at w = 120 it
        // covers x 60 to 69 in frame 0 and 70 to 79 in frame 5.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) p.Set(w / 2 + f * 2 + x, h / 2 + y, 0x20a040ff);
        out.push_back(std::move(p));
    }
    return out;
}

// Mean absolute difference per colour byte, on the 0 to 255 scale. Both images must have the same
// size, because the loop runs over a's bytes and indexes b with them, and a must not be empty or
// the final division has no count.
double MeanError(const engine::PixelImage& a, const engine::PixelImage& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) {
        // Byte 3 of each pixel is alpha. It is left out here and in the divisor: 120x80 has 38400
        // bytes, of which 28800 are colour.
        if (i % 4 == 3) continue;
        sum += std::abs(int{a.rgba[i]} - int{b.rgba[i]});
    }
    return sum / (a.rgba.size() / 4 * 3);
}

TEST(GifEncoder, WritesALoopingAnimationCloseToItsFrames) {
    const auto frames = MovingSquare(120, 80, 6);
    engine::gif::EncodeOptions options;
    // GIF stores delays in hundredths of a second; this one has to read back as 30 below, which is
    // 0.3 s.
    options.delayCentiseconds = engine::gif::DelayFor(30);
    int lastProgress = 0;
    // The callback captures lastProgress by reference and stays in options, so it runs again in
    // the second Encode; the variable has to outlive both calls.
    options.progress = [&](int max, int done) {
        EXPECT_EQ(max, 6);
        lastProgress = done;
    };
    auto bytes = engine::gif::Encode(frames, options);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(lastProgress, 6);
    DecodedGif gif;
    ASSERT_TRUE(DecodeGif(*bytes, gif));
    EXPECT_EQ(gif.width, 120);
    EXPECT_EQ(gif.height, 80);
    EXPECT_EQ(gif.frames, 6);
    EXPECT_TRUE(gif.loops);
    EXPECT_EQ(gif.delays[0], 30);
    // A GIF frame has at most 256 colours, so the red ramp cannot be expected back exactly; the
    // limit allows an average drift of under 2.5 levels per channel.
    for (int i = 0; i < 6; ++i) EXPECT_LT(MeanError(gif.images[i], frames[i]), 2.5) << i;
    // The square moved between frames.
    EXPECT_NE(gif.images[0].At(60, 40), gif.images[5].At(60, 40));

    // Only the loop flag changes, so a difference in gif.loops comes from it alone. DecodeGif
    // fills the same gif again.
    options.loop = false;
    auto once = engine::gif::Encode(frames, options);
    ASSERT_TRUE(once && DecodeGif(*once, gif));
    EXPECT_FALSE(gif.loops);
}

TEST(GifEncoder, RefusesWhatCannotBeAGif) {
    std::string error;
    // No frames counts as success with zero bytes, unlike the cases below, which return no value.
    // Callers must therefore test for emptiness as well as for failure.
    auto empty = engine::gif::Encode({}, {}, &error);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    // Frames of one animation must share a size; here the second is one pixel wider, and the
    // refusal must come with a message.
    std::vector<engine::PixelImage> mixed{engine::PixelImage::Filled(4, 4, 0xff),
                                          engine::PixelImage::Filled(5, 4, 0xff)};
    EXPECT_FALSE(engine::gif::Encode(mixed, {}, &error));
    EXPECT_FALSE(error.empty());
    // The flag is already set when Encode starts, so valid frames must still give no result.
    // Options holds only a pointer to it, so the flag has to live through the call.
    std::atomic<bool> cancel{true};
    engine::gif::EncodeOptions options;
    options.cancel = &cancel;
    EXPECT_FALSE(engine::gif::Encode(MovingSquare(20, 20, 2), options, &error));
}

TEST(PngWriter, BandsCompressedApartReadBackAsThePicture) {
    // The sizes include odd widths, five rows shared among four threads, and a single thread, each
    // with or without alpha.
    struct Case {
        int w, h, threads;
        bool opaque;
    } cases[] = {{1080, 1920, 4, true}, {333, 517, 3, false}, {7, 5, 4, true}, {64, 300, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " threads " << c.threads);
        engine::PixelImage p = MovingSquare(c.w, c.h, 1)[0];
        // Every third row gets one half-transparent pixel at a shifting column, so the rows are
        // not all alike and the non-opaque cases carry real alpha.
        for (int y = 0; y < c.h; y += 3) p.Set(y % c.w, y, 0x12345680);
        // This comes before encoding because the result is compared with p byte for byte, alpha
        // included; an opaque file could not give back the 0x80 alpha set above.
        if (c.opaque) p.MakeOpaque();
        engine::png::WriteOptions o;
        o.opaque = c.opaque;
        o.threads = c.threads;
        auto bytes = engine::png::EncodeFast(p, o);
        ASSERT_TRUE(bytes);
        auto back = engine::png::Decode(*bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width, c.w);
        EXPECT_EQ(back->height, c.h);
        EXPECT_TRUE(back->rgba == p.rgba);
    }
    // A default-made image has no pixels and is refused, where the GIF encoder accepts an empty
    // list.
    EXPECT_FALSE(engine::png::EncodeFast(engine::PixelImage{}));
}

TEST(GifRecorder, FrameIsHalfTheCameraAndAtMost540Wide) {
    // Halving comes first, then the cap, which keeps the proportions: 1082x1924 halves to 541x962
    // and is scaled to 540x960, and 1600x1200 goes from 800x600 to 540x405. 720x1280 is under the
    // cap after halving. A 1x1 camera stays 1x1, since a side must not shrink to zero.
    struct Case {
        int cw, ch, w, h;
    } cases[] = {{1080, 1920, 540, 960}, {1082, 1924, 540, 960}, {1440, 2560, 540, 960},
                 {720, 1280, 360, 640},  {1600, 1200, 540, 405}, {1, 1, 1, 1}};
    for (const Case& c : cases) {
        int w = 0, h = 0;
        engine::GifRecorder::FrameSize(c.cw, c.ch, w, h);
        EXPECT_EQ(w, c.w) << c.cw << "x" << c.ch;
        EXPECT_EQ(h, c.h) << c.cw << "x" << c.ch;
    }
}

TEST(GalleryFiles, NamesComeFromTheLocalTime) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so 125 and 2 mean March 2025. The
    // single-digit fields show that each part is padded to two digits, which makes names sort by
    // time.
    t.tm_year = 125, t.tm_mon = 2, t.tm_mday = 2, t.tm_hour = 9, t.tm_min = 5, t.tm_sec = 7;
    EXPECT_EQ(game::CaptureFiles::GalleryFileName(t, ".png"), "20250302090507.png");
    EXPECT_EQ(game::CaptureFiles::GalleryFileName(t, ".gif"), "20250302090507.gif");
}

// Gives each test a folder path of its own under the temp directory, keyed by process id so
// parallel runs do not meet. The folder is removed but not created, so tests that need it
// beforehand make it themselves.
class GalleryFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("purrlot_gallery_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::vector<std::string> Files(const fs::path& d) {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(d)) out.push_back(e.path().filename());
        // directory_iterator promises no order, so the names are sorted to make exact comparisons
        // possible.
        std::sort(out.begin(), out.end());
        return out;
    }
    fs::path dir_;
};

TEST_F(GalleryFolder, SavesInOneSecondGetNumberedNamesAndLeaveNoTemporaryFile) {
    platform::DesktopGallerySaver gallery(dir_);
    // The gallery folder does not exist yet at this point, and permission is granted all the same.
    EXPECT_EQ(gallery.RequestPermission("PawlyDressUp"), platform::GalleryPermission::Granted);
    const std::vector<std::uint8_t> a{1, 2, 3}, b{4, 5}, c{6};
    EXPECT_EQ(gallery.Save(a, "PawlyDressUp", "20250302090507.png").fileName, "20250302090507.png");
    EXPECT_EQ(gallery.Save(b, "PawlyDressUp", "20250302090507.png").fileName,
              "20250302090507-2.png");
    EXPECT_EQ(gallery.Save(c, "PawlyDressUp", "20250302090507.png").fileName,
              "20250302090507-3.png");
    const fs::path album = dir_ / "PawlyDressUp";
    // The list is exact, so a leftover temporary file would fail it. The plain name comes last
    // because '-' sorts before '.'.
    EXPECT_EQ(Files(album),
              (std::vector<std::string>{"20250302090507-2.png", "20250302090507-3.png",
                                        "20250302090507.png"}));
    EXPECT_EQ(ReadAll(album / "20250302090507.png"), a);  // the first is untouched
    EXPECT_EQ(ReadAll(album / "20250302090507-2.png"), b);
}

TEST_F(GalleryFolder, AFolderThatCannotBeWrittenIsDeniedAndFailsToSave) {
    // The parent must exist for the stream below to create its file. A plain file in the album's
    // place blocks the folder even for root, whom permission bits would not stop.
    fs::create_directories(dir_);
    { std::ofstream(dir_ / "PawlyDressUp") << "a file where the album should be"; }
    platform::DesktopGallerySaver gallery(dir_);
    EXPECT_EQ(gallery.RequestPermission("PawlyDressUp"), platform::GalleryPermission::Denied);
    auto r = gallery.Save(std::vector<std::uint8_t>{1}, "PawlyDressUp", "x.png");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    // Names that would leave the pictures folder are never used.
    EXPECT_EQ(gallery.RequestPermission("../elsewhere"), platform::GalleryPermission::Denied);
    // The album name is fine here, so the refusal is due to the file name. Followed literally,
    // Album/../x.png would land in dir_, where the next line looks.
    EXPECT_FALSE(gallery.Save(std::vector<std::uint8_t>{1}, "Album", "../x.png").ok);
    EXPECT_FALSE(fs::exists(dir_ / "x.png"));
}

TEST_F(GalleryFolder, PicturesFolderIsTheDesktopsOrPicturesInHome) {
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    // Text is copied because setenv may invalidate what getenv returned; oldConfig itself is used
    // afterwards only to tell unset from set.
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string keepConfig = oldConfig ? oldConfig : "";
    fs::create_directories(dir_ / "config");
    setenv("HOME", dir_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    EXPECT_EQ(platform::DesktopPicturesDir(), dir_ / "Pictures");  // none set
    { std::ofstream(dir_ / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"; }
    // $HOME inside the quoted value is expanded to the replaced HOME. Neither Pictures nor Bilder
    // is created, so the answer does not depend on the folder existing.
    EXPECT_EQ(platform::DesktopPicturesDir(), dir_ / "Bilder");
    // The environment belongs to the whole process, so later tests would see the temporary paths.
    // The checks above are EXPECT, which do not return early, so this restore is reached when they
    // fail.
    setenv("HOME", oldHome.c_str(), 1);
    if (oldConfig)
        setenv("XDG_CONFIG_HOME", keepConfig.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

TEST_F(GalleryFolder, OnlyExistingAbsolutePathsAreOpened) {
    fs::create_directories(dir_);
    const fs::path file = dir_ / "a picture.png";
    { std::ofstream(file) << "x"; }
    // A space in the name and a folder are both accepted; a relative path, a missing file, a line
    // break and an empty path are refused.
    struct Case {
        fs::path path;
        bool openable;
    } cases[] = {{file, true},
                 {dir_, true},
                 {"relative.png", false},
                 {dir_ / "missing.png", false},
                 {dir_ / "bad\nname.png", false},
                 {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(platform::IsOpenableLocalPath(c.path), c.openable) << c.path;
}

TEST(Animator, PlaysLoopingKeysOnScaleRotationAndColourAndRestsWhenHidden) {
    engine::AnimatorController c;
    // Each key is time, scale, rotation, colour. Halfway between these two the values are 1.5, 45
    // and green 0.5.
    c.keys = {{0, {1, 1, 1}, 0, {1, 1, 1, 1}}, {1, {2, 2, 1}, 90, {1, 0, 0, 1}}};
    struct Case {
        // At 1.25 the one-second loop has wrapped to 0.25, a quarter of the way: 1 + 0.25 = 1.25,
        // 90 / 4 = 22.5 and 1 - 0.25 = 0.75. c.loop has not been set yet, so looping is the
        // default.
        float t, scale, rotation, green;
    } cases[] = {{0, 1, 0, 1}, {0.5f, 1.5f, 45, 0.5f}, {1.25f, 1.25f, 22.5f, 0.75f}};
    for (const Case& k : cases) {
        const auto pose = c.Sample(k.t);
        EXPECT_FLOAT_EQ(pose.scale.x, k.scale) << k.t;
        EXPECT_FLOAT_EQ(pose.rotation, k.rotation) << k.t;
        EXPECT_FLOAT_EQ(pose.color.g, k.green) << k.t;
    }
    c.loop = false;
    // Without looping, a time past the last key holds that key's values.
    EXPECT_FLOAT_EQ(c.Sample(3).scale.x, 2);
    c.loop = true;

    engine::EngineConfig config;
    config.backend = std::make_unique<engine::RecordingRenderBackend>(100, 100);
    config.virtualClock = true;
    engine::Engine eng(std::move(config));
    auto* o = engine::GameObject::Create("Button");
    // Keys multiply the object's own scale instead of replacing it: 3 * 1.5 = 4.5 after half a
    // second.
    o->transform().SetLocalScale({3, 3, 1});
    auto* image = o->AddComponent<engine::Image>();
    auto* animator = o->AddComponent<engine::Animator>();
    animator->SetController(std::make_shared<engine::AnimatorController>(c));
    // The virtual clock advances a sixtieth of a second per step. One frame changes the scale by 3
    // / 60 = 0.05, so the tolerance below forgives being off by about a frame.
    for (int i = 0; i < 30; ++i) eng.Step();  // half a second
    EXPECT_NEAR(o->transform().localScale().x, 4.5f, 0.1f);
    EXPECT_NEAR(image->color().g, 0.5f, 0.05f);
    // Hiding must put back the scale, rotation and colour from before the animation, or the next
    // showing would start from a half-played pose.
    o->SetActive(false);
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 3);
    EXPECT_FLOAT_EQ(o->transform().localRotation(), 0);
    EXPECT_FLOAT_EQ(image->color().g, 1);
}

}  // namespace
}  // namespace capture_test
