#pragma once
// The dress-up screen with a cat to move things on: the body, a three-layer hat that hides the
// front hair, and two placements of a front decoration (a multiple kind). Fingers and the
// mouse are injected as a player's, one frame per event.
#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "CatFixture.h"
#include "engine/input/Input.h"
#include "engine/render/PngCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/cat/CatPartsComponent.h"
#include "game/catalog/DBManager.h"
#include "game/catalog/Sqlite.h"

namespace cat_test {

inline constexpr int kFront1 = 70;            // Front 0001 (kind 20, layer 3)
inline constexpr float kPixelsPerUnit = 100;  // at 1080x1920

// Layer paths of the placements worn by MotionTest.
inline constexpr const char* kHatTop = "Cat/Layer:05/Part:11:0001:2";   // hat1, the touched one
inline constexpr const char* kHatBack = "Cat/Layer:43/Part:11:0001:2";  // hat2
inline constexpr const char* kHatBand = "Cat/Layer:29/Part:11:0001:2";  // a third layer
inline constexpr const char* kHead = "Cat/Layer:16/Part:2:0001:1";
inline constexpr const char* kFrontA = "Part:20:0001:5";
inline constexpr const char* kFrontB = "Part:20:0001:6";

class MotionTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The can's two pictures, 200 pixels square like the game's.
        std::filesystem::create_directories(assets_ / "UI");
        engine::png::Save(assets_ / "UI/sub_tc_n.png",
                          engine::PixelImage::Filled(200, 200, 0x3366ccff));
        engine::png::Save(assets_ / "UI/sub_tc_p.png",
                          engine::PixelImage::Filled(200, 200, 0xcc3366ff));
        for (auto [sub, rgba] : {std::pair{31, 0xffff00ffu}, std::pair{3, 0xff00ffffu}}) {
            const auto dir = assets_ / "Dress" / fmt::format("{:02}_F", sub);
            std::filesystem::create_directories(dir);
            engine::png::Save(dir / fmt::format("{:02}_F_0001.png", sub),
                              engine::PixelImage::Filled(kPictureW, kPictureH, rgba));
        }
        ExecOn(WorkingCopy(),
               fmt::format("INSERT INTO TB_CAT_PARTS_ITEM VALUES ({}, 20, '0001', 0, 0, 0, 0, "
                           "NULL, NULL, NULL);"
                           "INSERT INTO TB_REMOVE_CAT_PARTS VALUES ({}, 26);",
                           kFront1, static_cast<int>(kHat1)));
        Wear({{1, 2, kCat1, 14, 0.25f, -6.61f},
              {1, 2, kCat1, 22, 0.09f, -10.47f},
              {2, 11, kHat1, 4, 0.9f, -4.81f},
              {2, 11, kHat1, 31, 0.9f, -4.91f},
              {2, 11, kHat1, 20, 0.8f, -5.01f},
              {5, 20, kFront1, 3, -3, -8},
              {6, 20, kFront1, 3, 3, -8}});
    }

    engine::GameObject* Obj(const std::string& path) { return world().Find(path, true); }
    engine::Transform& T(const std::string& path) { return Obj(path)->transform(); }
    game::CatParts& Rec(const std::string& path) { return *game::CatPartsOf(Obj(path)); }
    engine::Input& input() { return engine_->input(); }

    // The centre of an object on screen, in pixels.
    engine::Vec2 At(const std::string& path) {
        auto r = engine_->ScreenRect(*Obj(path));
        EXPECT_TRUE(r.has_value()) << path;
        return r ? engine::Vec2{r->x + r->w / 2, r->y + r->h / 2} : engine::Vec2{};
    }
    std::optional<engine::RectF> RectOf(const std::string& path) {
        return engine_->ScreenRect(*Obj(path));
    }

    void Press(engine::Vec2 p) { input().InjectPointerDown(p), Step(); }
    void MoveTo(engine::Vec2 p) { input().InjectPointerMove(p), Step(); }
    void Release(engine::Vec2 p) { input().InjectPointerUp(p), Step(); }
    // A drag in `steps` equal moves, then the lift.
    void DragMouse(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        Press(from);
        for (int i = 1; i <= steps; ++i)
            MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
        Release(to);
    }

    // SQLite's file change counter: one more for every committed write transaction.
    std::uint32_t Commits() {
        std::ifstream in(WorkingCopy(), std::ios::binary);
        unsigned char b[28] = {};
        in.read(reinterpret_cast<char*>(b), sizeof b);
        return (std::uint32_t{b[24]} << 24) | (std::uint32_t{b[25]} << 16) |
               (std::uint32_t{b[26]} << 8) | b[27];
    }

    // "x|y" of a stored layer of the main cat, as the store wrote it.
    std::string StoredAt(int group, int sub) {
        auto c = game::sql::Connection::Open(WorkingCopy());
        auto q = c.Prepare(fmt::format(
            "SELECT POSITION_X, POSITION_Y FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = -2 AND "
            "CAT_PARTS_GROUP = {} AND CAT_PARTS_SUB_ITEM_SEQ = {}",
            group, sub));
        if (!q.Step()) return "none";
        return q.Text(0).value_or("") + "|" + q.Text(1).value_or("");
    }
    static std::string Text(float x, float y) {
        return game::DBManager::FloatText(x) + "|" + game::DBManager::FloatText(y);
    }

    bool WidgetsShown() {
        return Obj("KindScrollView")->activeSelf() && Obj("KindScrollViewBg")->activeSelf() &&
               Obj("ButtonUpDown")->activeSelf();
    }
    float TrashAlpha() { return Obj("Trash")->GetComponent<engine::SpriteRenderer>()->color().a; }
};

}  // namespace cat_test
