// The fresh installation's dress-up screen, drawn headless with the shipped pictures: the
// initial cat stands on its background where its rows put it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/app/Engine.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/PngCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/bg/Bg.h"
#include "game/cat/Cat.h"
#include "game/cat/CatPartsComponent.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/dressup/DressUpScreen.h"
#include "game/ui/UIInfo.h"

namespace cat_test {
namespace {

namespace fs = std::filesystem;

// Pairs a part's record with its own copy of the picture. The record pointer belongs to the scene,
// so it is valid only while the engine lives and the part exists.
struct Drawn {
    const game::CatParts* parts;
    engine::PixelImage picture;
    engine::Vec3 position;  // world, picture centre
};

// Checks the drawing without a reference image: it finds a point where one layer alone is visible,
// works out its colour from the shipped picture and compares that with the rendered pixel.
class FreshScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's files.
        root_ = fs::temp_directory_path() / ("purrlot-cat-shot-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
        engine::Paths::SetAssetsDir(PURRLOT_TEST_ASSETS_DIR);
        engine::Preferences::Instance().Open(root_ / "prefs.json");
        engine::Preferences::Instance().DeleteAll();
        auto& env = game::DBManager::Env();
        env = {};
        env.persistentDataPath = root_ / "data";
        // This flag is static, so an earlier test may have left the panel closed.
        game::UIInfo::isBottomOpen = true;
    }
    void TearDown() override {
        // The engine goes before the folder it may still be using. The removal takes an error
        // code, so a file that can't be deleted doesn't throw out of the clean-up.
        engine_.reset();
        game::DBManager::Env() = {};
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Starts the store as the intro screen does, then opens the dress-up screen.
    void Open(int w, int h) {
        // The answer arrives through a callback and is read straight after the call. Starting from
        // false, a callback that never comes counts as failure.
        bool ok = false;
        game::DBManager().Init([&](bool answer) { ok = answer; });
        ASSERT_TRUE(ok);
        engine::EngineConfig config;
        config.width = w;
        config.height = h;
        config.headless = true;
        config.virtualClock = true;
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        ASSERT_TRUE(engine_->ok());
        game::DressUpScreen::Build(engine_->world());
        for (int i = 0; i < 3; ++i) engine_->Step();
    }

    // Every drawn part with its shipped picture, back to front as the screen draws them.
    std::vector<Drawn> Parts() {
        std::vector<Drawn> out;
        auto add = [&](engine::GameObject* o) {
            const auto* c = game::CatPartsOf(o);
            // Overlay text has no picture to compare with, and children without a part record
            // aren't parts.
            if (!c || c->catPartsSubItemType == game::CatPartsSubItemType::OverlayText) return;
            auto pic = engine::png::Load(
                fs::path(PURRLOT_TEST_ASSETS_DIR) /
                (game::CatParts::PicturePath(c->catPartsSubItemSeq, c->folderName, c->itemNumber) +
                 ".png"));
            // A picture that can't be loaded leaves its part out, so a test that looks for that
            // layer fails as not drawn.
            if (pic) out.push_back({c, std::move(*pic), o->transform().position()});
        };
        // The background comes first, then the cat's slots from 46 down to 0, as the higher slot
        // lies further back. OnlyVisible relies on this order to know what can cover a part, so a
        // new slot has to be included here.
        for (auto* p : engine_->world().Find("Bg/Sub")->children()) add(p);
        auto* cat = engine_->world().Find("Cat");
        for (int i = 46; i >= 0; --i)
            for (auto* p : cat->child(static_cast<std::size_t>(i))->children()) add(p);
        return out;
    }

    // Alpha of a part's picture at a screen pixel (screen 1:1 with the design).
    static std::optional<std::uint32_t> PictureAt(const Drawn& d, engine::Vec2 world, float scale) {
        // Turns a world point into a picture pixel at 100 pixels a unit, counted from the
        // picture's centre. In a picture 200 wide, a point 0.5 units right of centre is pixel 150,
        // or 125 when drawn at scale 2. Y is subtracted the other way round because world Y points
        // up and picture rows run down.
        const float px = (world.x - d.position.x) * 100 / scale + d.picture.width / 2.0f;
        const float py = (d.position.y - world.y) * 100 / scale + d.picture.height / 2.0f;
        // Tested before the casts, since a coordinate of -0.5 would be cut to 0 and pass for the
        // first pixel.
        if (px < 0 || py < 0 || px >= d.picture.width || py >= d.picture.height)
            return std::nullopt;
        // The whole packed colour comes back, with red in the top byte and alpha in the lowest.
        return d.picture.At(static_cast<int>(px), static_cast<int>(py));
    }

    // A screen point (inside `area`) where only the part `target` shows, in a patch of one
    // opaque colour, so a pixel of rounding in the placement cannot change the answer.
    std::optional<engine::Vec2> OnlyVisible(const std::vector<Drawn>& parts, std::size_t target,
                                            engine::RectF area, float bgScale) {
        auto* cam = engine::Camera::main();
        // Only the background is stretched in a wide window; cat parts keep scale 1.
        const float s =
            parts[target].parts->catPartsKindType == game::CatPartsKindType::Bg ? bgScale : 1;
        // Two colours match when none of the four channels, alpha included, differs by more than
        // 4.
        auto close = [](std::uint32_t a, std::uint32_t b) {
            for (int shift : {24, 16, 8, 0})
                if (std::abs(static_cast<int>((a >> shift) & 0xff) -
                             static_cast<int>((b >> shift) & 0xff)) > 4)
                    return false;
            return true;
        };
        // The point itself and one 5 pixels away on each side, which must all show the same
        // colour.
        const engine::Vec2 around[] = {{0, 0}, {-5, 0}, {5, 0}, {0, -5}, {0, 5}};
        // Scans in steps of 9 pixels and returns the first point that fits. A narrow gap between
        // layers can be stepped over, which ends as no point found.
        for (float y = area.y; y < area.y + area.h; y += 9) {
            for (float x = area.x; x < area.x + area.w; x += 9) {
                const auto centre =
                    PictureAt(parts[target], cam->ScreenToWorldPoint({x, y}).xy(), s);
                // A see-through pixel would mix with what lies behind it, so its colour in the
                // shot couldn't be told from the picture alone.
                if (!centre || (*centre & 0xff) != 0xff) continue;
                bool ok = true;
                for (const auto d : around) {
                    const auto w = cam->ScreenToWorldPoint({x + d.x, y + d.y}).xy();
                    const auto mine = PictureAt(parts[target], w, s);
                    ok = mine && close(*mine, *centre);
                    // Only parts later in the list can cover the target. Even a faintly visible
                    // pixel of theirs rules the point out, as it would tint the result.
                    for (std::size_t i = target + 1; i < parts.size() && ok; ++i) {
                        auto other = PictureAt(parts[i], w, 1);
                        ok = !other || (*other & 0xff) == 0;
                    }
                    if (!ok) break;
                }
                if (ok) return engine::Vec2{x, y};
            }
        }
        return std::nullopt;
    }

    void ExpectShows(const engine::PixelImage& shot, const std::vector<Drawn>& parts,
                     game::CatPartsSubItemType type, engine::RectF area, float bgScale) {
        // The list's size stands for not found. With several parts of one type the last match
        // wins, which is the one in front.
        std::size_t target = parts.size();
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i].parts->catPartsSubItemType == type) target = i;
        ASSERT_LT(target, parts.size()) << "layer " << static_cast<int>(type) << " not drawn";
        auto p = OnlyVisible(parts, target, area, bgScale);
        ASSERT_TRUE(p) << "no uncovered pixel of layer " << static_cast<int>(type);
        const auto w = engine::Camera::main()->ScreenToWorldPoint(*p).xy();
        const bool isBg = type == game::CatPartsSubItemType::Bg;
        // The same world point is looked up in the shipped picture, again with the background's
        // scale only where the target is the background.
        const std::uint32_t want = *PictureAt(parts[target], w, isBg ? bgScale : 1);
        const std::uint32_t got = shot.At(static_cast<int>(p->x), static_cast<int>(p->y));
        // Red, green and blue may differ by up to 12 for filtering and rounding. Alpha is left
        // out, since the point was chosen to be opaque.
        for (int shift : {24, 16, 8})
            EXPECT_NEAR(static_cast<int>((got >> shift) & 0xff),
                        static_cast<int>((want >> shift) & 0xff), 12)
                << "layer " << static_cast<int>(type) << " at " << p->x << "," << p->y;
    }

    // The saved image is for looking at; no test reads it back.
    void Save(const engine::PixelImage& shot, const std::string& name) {
        const fs::path dir = fs::path(PURRLOT_BIN_DIR) / "screenshots";
        fs::create_directories(dir);
        engine::png::Save(dir / name, shot, true);
    }

    fs::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(FreshScreenshotTest, InitialCatStandsOnItsBackgroundInPortrait) {
    Open(1080, 1920);
    // Without an initial cat the later checks would fail as missing layers and hide the real
    // cause.
    ASSERT_FALSE(game::CatInfo::listInitCatPartsSubItem.empty())
        << "the catalog has no initial cat";
    const auto shot = engine_->Screenshot();
    Save(shot, "dressup-1080x1920.png");
    // No frame runs between the shot and this list, so the positions are those that were drawn.
    const auto parts = Parts();
    // Above the bottom panel and between the button columns.
    const engine::RectF stage{200, 40, 680, 1200};
    ExpectShows(shot, parts, game::CatPartsSubItemType::MainHead, stage, 1);
    ExpectShows(shot, parts, game::CatPartsSubItemType::MainLower, stage, 1);
    ExpectShows(shot, parts, game::CatPartsSubItemType::Bg, stage, 1);
}

TEST_F(FreshScreenshotTest, WideWindowScalesTheBackgroundAndKeepsTheCatCentred) {
    Open(1440, 1920);
    const auto shot = engine_->Screenshot();
    Save(shot, "dressup-1440x1920.png");
    const auto parts = Parts();
    const float f = game::Bg::WideScreenScale();
    // The design is 1080 wide, so a window of 1440 at the same height needs a factor of 1.333 to
    // fill its width.
    EXPECT_NEAR(f, 1440.0f / 1080, 1e-4);
    // The portrait area moved right by 180, half of the 360 extra pixels, because the cat stays
    // centred. The background is then searched over a wider area, from 200 to 1240.
    const engine::RectF stage{380, 40, 680, 1200};
    ExpectShows(shot, parts, game::CatPartsSubItemType::MainHead, stage, f);
    ExpectShows(shot, parts, game::CatPartsSubItemType::Bg, {200, 40, 1040, 1200}, f);
}

}  // namespace
}  // namespace cat_test
