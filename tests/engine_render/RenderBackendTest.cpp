/*
 * Draws small known pictures through the SDL backend and compares the pixels read back, and checks
 * that the recording backend keeps a faithful list of draws. The SDL tests share a fixture that
 * makes a fresh 16x16 headless backend each time. Their usual path is to create a texture and a
 * target, bind the target, clear, draw and read back; binding null returns to the window. Pixels
 * are packed with red in the top byte and alpha in the lowest.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestSupport.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture.h"

using namespace engine;
using testsupport::LogCapture;

namespace {

constexpr std::uint32_t kRed = 0xff0000ff, kGreen = 0x00ff00ff, kBlue = 0x0000ffff,
                        kHalfWhite = 0xffffff80, kBlack = 0x000000ff;

// 2x2: red green / blue half-transparent white.
PixelImage Quadrants() {
    // Four different corners, so any rotation, flip or wrong source area moves a colour to a place
    // where it is noticed.
    PixelImage img = PixelImage::Filled(2, 2, 0);
    img.Set(0, 0, kRed);
    img.Set(1, 0, kGreen);
    img.Set(0, 1, kBlue);
    img.Set(1, 1, kHalfWhite);
    return img;
}

// Software and GL differ by one in blended values.
::testing::AssertionResult Near(std::uint32_t actual, std::uint32_t expected) {
    // Compares byte by byte, alpha included. Against 0x80 a channel of 0x7f passes and 0x7e fails;
    // comparing whole values would let a carry hide large differences.
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = (actual >> shift) & 0xff, e = (expected >> shift) & 0xff;
        if (std::abs(a - e) > 1) {
            return ::testing::AssertionFailure()
                   << fmt::format("got {:08x}, want {:08x}", actual, expected);
        }
    }
    return ::testing::AssertionSuccess();
}

// A fatal failure in SetUp keeps the test body from running, so the tests can use backend_ without
// checking it first.
class SdlBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already chosen in the environment. It has to be set
        // before the backend starts SDL.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        backend_ = SdlRenderBackend::Headless(16, 16);
        ASSERT_NE(backend_, nullptr);
    }
    std::unique_ptr<SdlRenderBackend> backend_;
};

}  // namespace

TEST_F(SdlBackendTest, RenderToTextureReadsBackTheDrawnPixels) {
    auto tex = backend_->CreateTexture(Quadrants());
    ASSERT_NE(tex, nullptr);
    struct Case {
        const char* name;
        DrawQuad quad;
        // x, y and the wanted colour of single pixels in the target.
        std::vector<std::tuple<int, int, std::uint32_t>> expect;
    };
    // An empty source area means the whole texture, and a quad without a texture is white before
    // its colour is applied. The rotation point is relative to the destination: 1, 1 is the middle
    // of the 2x2 quad. White at alpha 0x80 over black gives 255 * 128 / 255 = 128, hence
    // 0x808080ff. Pixels outside the quad are listed to show that nothing spills over.
    const Case cases[] = {
        {"one to one, half alpha blends over black",
         {tex, {}, {1, 1, 2, 2}},
         {{1, 1, kRed}, {2, 1, kGreen}, {1, 2, kBlue}, {2, 2, 0x808080ff}, {3, 3, kBlack}}},
        {"part of the texture",
         {tex, {1, 0, 1, 1}, {4, 4, 1, 1}},
         {{4, 4, kGreen}, {5, 4, kBlack}, {4, 5, kBlack}}},
        {"rotated 90 degrees clockwise about the centre",
         {tex, {}, {2, 2, 2, 2}, 90, 1, 1},
         {{3, 2, kRed}, {3, 3, kGreen}, {2, 2, kBlue}, {2, 3, 0x808080ff}}},
        {"flipped horizontally",
         {tex, {}, {0, 0, 2, 2}, 0, 0, 0, true},
         {{0, 0, kGreen}, {1, 0, kRed}, {0, 1, 0x808080ff}, {1, 1, kBlue}}},
        {"solid quad modulated by colour and alpha",
         {nullptr, {}, {6, 6, 2, 2}, 0, 0, 0, false, false, {1, 0, 0, 0.5f}},
         {{6, 6, 0x800000ff}, {7, 7, 0x800000ff}, {5, 5, kBlack}}},
        {"texture tinted green at full alpha",
         {tex, {0, 0, 1, 1}, {0, 0, 1, 1}, 0, 0, 0, false, false, {0, 1, 0, 1}},
         {{0, 0, kBlack}}},  // red times green is black
    };
    auto target = backend_->CreateTarget(8, 8);
    ASSERT_NE(target, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The target is shared by the cases, so each one clears it before drawing.
        backend_->SetTarget(target);
        int w = 0, h = 0;
        backend_->OutputSize(w, h);
        EXPECT_EQ(w, 8);
        EXPECT_EQ(h, 8);
        backend_->Clear({0, 0, 0, 1});
        backend_->Draw(c.quad);
        // Read as opaque RGB: the software blender leaves blended alpha at 253, not 255.
        PixelImage img = backend_->ReadPixels();
        img.MakeOpaque();
        ASSERT_EQ(img.width, 8);
        ASSERT_EQ(img.height, 8);
        for (const auto& [x, y, want] : c.expect)
            EXPECT_TRUE(Near(img.At(x, y), want)) << x << "," << y;
    }
}

TEST_F(SdlBackendTest, CapturedPictureDrawsOnTheWindowAndReadsBackByArea) {
    auto tex = backend_->CreateTexture(Quadrants());
    auto target = backend_->CreateTarget(4, 4);
    backend_->SetTarget(target);
    // Cleared to transparent so that the part not drawn on lets the white window show through
    // later.
    backend_->Clear({0, 0, 0, 0});
    backend_->Draw({tex, {}, {0, 0, 2, 2}});
    backend_->SetTarget(nullptr);
    backend_->Clear({1, 1, 1, 1});
    backend_->Draw({target->AsTexture(), {}, {8, 8, 4, 4}});
    // Starts one pixel before the picture. Read-back coordinates count from the area's corner, so
    // (1, 1) here is window pixel (8, 8), and (3, 3) is (10, 10), which the capture left
    // transparent.
    const RectI area{7, 7, 4, 4};
    PixelImage img = backend_->ReadPixels(&area);
    img.MakeOpaque();
    ASSERT_EQ(img.width, 4);
    EXPECT_TRUE(Near(img.At(0, 0), 0xffffffff));
    EXPECT_TRUE(Near(img.At(1, 1), kRed));
    EXPECT_TRUE(Near(img.At(2, 1), kGreen));
    EXPECT_TRUE(Near(img.At(1, 2), kBlue));
    EXPECT_TRUE(Near(img.At(3, 3), 0xffffffff));  // cleared transparent part of the capture
    // An area partly outside is cut to the output.
    const RectI edge{14, 14, 10, 10};
    // From 14 to the window's edge at 16 only 2 pixels remain in each direction.
    img = backend_->ReadPixels(&edge);
    EXPECT_EQ(img.width, 2);
    EXPECT_EQ(img.height, 2);
}

TEST_F(SdlBackendTest, ForeignAndOrphanedTexturesNeverCrash) {
    RecordingRenderBackend other;
    auto foreign = other.CreateBlankTexture(4, 4, "foreign");
    LogCapture log;
    backend_->Draw({foreign, {}, {0, 0, 4, 4}, 0, 0, 0, false, false, {}, "Foreign"});
    // The same bad draw repeated, as it would be every frame, must not fill the log: two draws,
    // one error.
    backend_->Draw({foreign, {}, {0, 0, 4, 4}, 0, 0, 0, false, false, {}, "Foreign"});
    EXPECT_EQ(log.errors.size(), 1u);

    // Textures held past their backend (a cache outliving the renderer) keep their size and
    // free nothing twice.
    auto kept = backend_->CreateTexture(Quadrants());
    auto keptTarget = backend_->CreateTarget(4, 4);
    // The backend goes first while both handles are still held; they are released only at the end
    // of the test.
    backend_.reset();
    EXPECT_EQ(kept->Width(), 2);
    EXPECT_EQ(keptTarget->Width(), 4);
    EXPECT_EQ(backend_->CreateTexture(PixelImage{}), nullptr);
}

TEST(RecordingBackend, RecordsQuadsInOrderWithTargetAndFrame) {
    RecordingRenderBackend r(540, 960);
    auto tex = r.CreateTexture(Quadrants());
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->Width(), 2);
    auto target = r.CreateTarget(100, 50);

    r.Draw({tex, {}, {0, 0, 2, 2}, 0, 0, 0, false, false, {}, "Bg"});
    r.SetTarget(target);
    const RectI clip{1, 2, 3, 4};
    // Target and clip are state that the recorder stores with each draw, so "Bg", drawn before
    // this, must stay unclipped and on the window.
    r.SetClip(&clip);
    r.Draw({tex, {}, {5, 5, 2, 2}, 30, 1, 1, false, false, {1, 1, 1, 0.5f}, "Hat"});
    const PixelImage shot = r.ReadPixels();
    EXPECT_EQ(shot.width, 100);
    EXPECT_EQ(shot.height, 50);
    // Nothing is rasterised: the read-back has the size of the bound target and holds zero pixels
    // even where something was drawn.
    EXPECT_EQ(shot.At(10, 10), 0u);
    r.SetTarget(nullptr);
    // Present closes the frame, so "Bg" and "Hat" move to the last frame and "Fade" begins the
    // current one.
    r.Present();
    r.Draw({nullptr, {}, {0, 0, 9, 9}, 0, 0, 0, false, false, {}, "Fade"});

    EXPECT_EQ(r.DrawnNames(), (std::vector<std::string>{"Bg", "Hat", "Fade"}));
    // This list runs across Present, so all three draws are still in it.
    const auto& d = r.Draws();
    EXPECT_EQ(d[0].target, nullptr);
    EXPECT_FALSE(d[0].clipped);
    EXPECT_EQ(d[1].target, target);
    EXPECT_TRUE(d[1].clipped);
    EXPECT_EQ(d[1].clip, clip);
    EXPECT_EQ(d[1].quad.angleDeg, 30);
    EXPECT_EQ(d[1].quad.color.a, 0.5f);
    // Draws into a target count towards the frame as well as those on the window.
    EXPECT_EQ(r.LastFrameDraws().size(), 2u);
    ASSERT_EQ(r.CurrentFrameDraws().size(), 1u);
    EXPECT_EQ(r.CurrentFrameDraws()[0].quad.debugName, "Fade");
    int w = 0, h = 0;
    r.OutputSize(w, h);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
}

// A window shown at a logical design size must not scale or shift what goes into a capture.
TEST_F(SdlBackendTest, LogicalWindowSizeLeavesTargetsUnscaled) {
    backend_->SetLogicalSize(8, 8);  // the 16x16 window shows 8x8 design pixels
    int w = 0, h = 0;
    backend_->OutputSize(w, h);
    EXPECT_EQ(w, 8);
    auto tex = backend_->CreateTexture(Quadrants());
    auto target = backend_->CreateTarget(4, 4);
    backend_->SetTarget(target);
    backend_->OutputSize(w, h);
    // While a target is bound its own size is reported, not the logical one.
    EXPECT_EQ(w, 4);
    backend_->Clear({0, 0, 0, 1});
    // If the window's scale of 2 leaked in, the quad would start at (4, 4), outside the 4x4
    // target, and these pixels would stay black.
    backend_->Draw({tex, {}, {2, 2, 2, 2}});
    PixelImage img = backend_->ReadPixels();
    img.MakeOpaque();
    ASSERT_EQ(img.width, 4);
    EXPECT_TRUE(Near(img.At(1, 1), kBlack));
    EXPECT_TRUE(Near(img.At(2, 2), kRed));
    EXPECT_TRUE(Near(img.At(3, 2), kGreen));

    // On the window, one design pixel covers two window pixels; the read-back is the window's.
    backend_->SetTarget(nullptr);
    backend_->Clear({0, 0, 0, 1});
    backend_->Draw({nullptr, {}, {1, 1, 2, 2}, 0, 0, 0, false, false, {1, 0, 0, 1}});
    img = backend_->ReadPixels();
    img.MakeOpaque();
    // Read-back ignores the logical size. The quad covers design pixels 1 and 2, which are window
    // pixels 2 to 5, so 1 and 6 are the first black ones on either side.
    ASSERT_EQ(img.width, 16);
    for (auto [x, y, want] : {std::tuple{1, 1, kBlack}, {2, 2, kRed}, {5, 5, kRed}, {6, 6, kBlack}})
        EXPECT_TRUE(Near(img.At(x, y), want)) << x << "," << y;
}
