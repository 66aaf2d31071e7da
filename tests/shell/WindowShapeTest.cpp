// Windows of any shape, played from the intro screen as a desktop player does: a portrait window
// resized to landscape and back, and one started landscape. The game stays portrait: a window
// wider than 3:4 shows it at 3:4, at full height, and everything a player needs is inside.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ShellFixture.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/app/Monkey.h"
#include "game/cat/Cat.h"
#include "game/cat/CatPartsComponent.h"
#include "game/catalog/DBManager.h"
#include "game/dressup/DressUpScreen.h"
#include "game/dressup/MainCanvas.h"
#include "game/shell/ShellScenes.h"
#include "game/ui/UIInfo.h"
#include "platform/Services.h"

namespace {

using engine::RectF;

const char* const kTitleObjects[] = {"Title/Badge", "Title/Name",      "Title/Subtitle",
                                     "TapHint",     "MoreGamesButton", "ExitButton"};
const char* const kDressUpObjects[] = {
    "ButtonSetting", "ButtonSecret",          "ButtonMore",           "ButtonSave",
    "ButtonSlot",    "ButtonTrashKind",       "ButtonReset",          "ButtonUpDown",
    "Bottom",        "Bottom/KindScrollView", "Bottom/ItemScrollView"};

bool Overlap(const RectF& a, const RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class WindowShapeTest : public ShellTest {
  protected:
    void SetUp() override { Start(540, 960); }
    void TearDown() override {
        game::DBManager::Env() = {};
        ShellTest::TearDown();
    }

    // A fresh game in a window of w x h, on its intro screen.
    void Start(int w, int h) {
        width = w;
        height = h;
        maxAspect = game::DressUpScreen::WIDEST_ASPECT;
        ShellTest::SetUp();
        game::DBManager::Env() = {};
        game::UIInfo::isBottomOpen = true;
        game::DressUpScreen::Register();
        game::ShellScenes::Register();
        engine::Localization::Instance().Reset();
        platform::DesktopOptions o;
        o.locale = "en-US";
        o.consent = true;
        platform::Services::Get().Configure(o);
        engine->world().LoadScene("IntroScene");
        engine->world().ApplyPendingScene();
        Frames(2);
    }
    void Restart(int w, int h) {
        TearDown();
        Start(w, h);
    }

    void Resize(int w, int h) {
        std::string error;
        ASSERT_TRUE(driver->RunLine(fmt::format("resize {} {}", w, h), &error)) << error;
    }
    void ToDressUp() {
        Seconds(8);
        ASSERT_EQ(engine->world().activeScene(), "MainScene");
    }

    std::optional<RectF> Rect(const std::string& path) const {
        engine::GameObject* o = Find(path);
        return o ? engine->ScreenRect(*o) : std::nullopt;
    }
    // The objects' rectangles on screen, as one.
    RectF Union(const std::vector<engine::GameObject*>& objects) const {
        std::optional<RectF> all;
        for (engine::GameObject* o : objects) {
            const auto r = o->activeInHierarchy() ? engine->ScreenRect(*o) : std::nullopt;
            if (!r || r->w <= 0) continue;
            if (!all) {
                all = *r;
                continue;
            }
            const float x0 = std::min(all->x, r->x), y0 = std::min(all->y, r->y);
            const float x1 = std::max(all->x + all->w, r->x + r->w);
            const float y1 = std::max(all->y + all->h, r->y + r->h);
            all = RectF{x0, y0, x1 - x0, y1 - y0};
        }
        return all.value_or(RectF{});
    }
    // Every part of the cat on screen, as one rectangle.
    RectF CatRect() const {
        std::vector<engine::GameObject*> parts;
        for (auto* p : engine->world().FindObjectsOfType<game::CatPartsComponent>())
            if (p->gameObject().GetComponentInParent<game::Cat>())
                parts.push_back(&p->gameObject());
        return Union(parts);
    }
    // The first save-slot cell and its thumbnail's parts.
    std::map<std::string, RectF> MeasureSlot() const {
        std::map<std::string, RectF> out;
        engine::GameObject* thumb = Find("CatSlotContent1/CatSlotCat");
        if (!thumb) return out;
        out["cell"] = Rect("CatSlotContent1").value_or(RectF{});
        out["thumbnail"] = Union(thumb->children());
        return out;
    }
    std::map<std::string, RectF> Measure(const char* const* names, std::size_t n) const {
        std::map<std::string, RectF> out;
        for (std::size_t i = 0; i < n; ++i)
            if (auto r = Rect(names[i])) out[names[i]] = *r;
        return out;
    }
    std::map<std::string, RectF> MeasureTitle() const {
        return Measure(kTitleObjects, std::size(kTitleObjects));
    }
    std::map<std::string, RectF> MeasureDressUp() const {
        auto out = Measure(kDressUpObjects, std::size(kDressUpObjects));
        out["cat"] = CatRect();
        return out;
    }
    game::MainCanvas& Main() const {
        auto all = engine->world().FindObjectsOfType<game::MainCanvas>();
        EXPECT_EQ(all.size(), 1u);
        return *all.front();
    }
    // The rows stored for the main cat, after checking that they are what the screen shows.
    std::vector<std::string> StoredCat() const {
        std::vector<std::string> rows;
        const auto mismatch = game::Monkey::CheckMainCat(*engine, &rows);
        EXPECT_EQ(mismatch, std::nullopt) << *mismatch;
        return rows;
    }

    // Everything listed lies inside the view, and the view is the window's full height at the
    // game's shape (3:4 at most).
    void ExpectInsideTheView(const std::map<std::string, RectF>& rects, int windowW, int windowH) {
        const int viewW = std::min(windowW, static_cast<int>(windowH * 0.75f + 0.5f));
        EXPECT_EQ(engine->screenWidth(), viewW);
        EXPECT_EQ(engine->screenHeight(), windowH);
        EXPECT_EQ(engine->outputSize(), (std::pair{viewW, windowH}));  // headless: the view
        for (const auto& [name, r] : rects) {
            SCOPED_TRACE(name);
            EXPECT_GT(r.w, 0);
            EXPECT_GE(r.x, -0.5f);
            EXPECT_GE(r.y, -0.5f);
            EXPECT_LE(r.x + r.w, viewW + 0.5f);
            EXPECT_LE(r.y + r.h, windowH + 0.5f);
        }
    }
    void ExpectTitleReadable(const std::map<std::string, RectF>& t) {
        ASSERT_EQ(t.size(), std::size(kTitleObjects));
        EXPECT_FALSE(Overlap(t.at("Title/Subtitle"), t.at("TapHint")));
        EXPECT_FALSE(Overlap(t.at("TapHint"), t.at("MoreGamesButton")));
        EXPECT_FALSE(Overlap(t.at("MoreGamesButton"), t.at("ExitButton")));
        EXPECT_LT(t.at("Title/Badge").y + t.at("Title/Badge").h, t.at("Title/Name").y + 1);
    }
    // The panel open: the buttons, the cat and the panel do not cover each other, the grid's
    // rows fill the width, and the panel keeps to about a third of the height.
    void ExpectDressUpUsable(const std::map<std::string, RectF>& d) {
        ASSERT_EQ(d.size(), std::size(kDressUpObjects) + 1);
        const RectF panel = d.at("Bottom");
        const RectF cat = d.at("cat");
        EXPECT_LT(panel.h, 0.36f * engine->screenHeight());
        EXPECT_NEAR(panel.y + panel.h, engine->screenHeight(), 0.5f);
        EXPECT_LT(cat.y + cat.h, panel.y + 0.02f * engine->screenHeight());  // feet on the panel
        for (const char* b : {"ButtonSetting", "ButtonSecret", "ButtonMore", "ButtonSave",
                              "ButtonSlot", "ButtonTrashKind", "ButtonReset"}) {
            SCOPED_TRACE(b);
            EXPECT_FALSE(Overlap(d.at(b), panel));
        }
        engine::GameObject* grid = Find("Bottom/ItemScrollView/ItemScrollContent");
        ASSERT_TRUE(grid);
        const int columns = game::UIInfo::GetItemColumnCount();
        ASSERT_GT(static_cast<int>(grid->childCount()), columns);
        const auto rowEnd = engine->ScreenRect(*grid->children()[columns - 1]);
        const auto nextRow = engine->ScreenRect(*grid->children()[columns]);
        ASSERT_TRUE(rowEnd && nextRow);
        const float pad = game::UIInfo::PADDING * game::UIInfo::canvasResizeScaleY;
        EXPECT_NEAR(engine->screenWidth() - (rowEnd->x + rowEnd->w), pad, 1);
        EXPECT_GT(nextRow->y, rowEnd->y + rowEnd->h);
    }
    void ExpectSameRects(const std::map<std::string, RectF>& a,
                         const std::map<std::string, RectF>& b, float tolerance = 0.5f) {
        ASSERT_EQ(a.size(), b.size());
        for (const auto& [name, r] : a) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(b.count(name));
            const RectF& s = b.at(name);
            EXPECT_NEAR(r.x, s.x, tolerance);
            EXPECT_NEAR(r.y, s.y, tolerance);
            EXPECT_NEAR(r.w, s.w, tolerance);
            EXPECT_NEAR(r.h, s.h, tolerance);
        }
    }
};

TEST_F(WindowShapeTest, APortraitWindowResizedWideAndBackKeepsTheGameAndItsLayout) {
    Seconds(1);  // the title has grown to its size; the hint shows until the opening ends
    auto title = MeasureTitle();
    ExpectInsideTheView(title, 540, 960);
    ExpectTitleReadable(title);

    Resize(1280, 720);
    const auto wideTitle = MeasureTitle();
    ExpectInsideTheView(wideTitle, 1280, 720);
    ExpectTitleReadable(wideTitle);
    Resize(540, 960);
    ASSERT_FALSE(Find("TapHint"));  // the opening has ended meanwhile
    title.erase("TapHint");
    ExpectSameRects(MeasureTitle(), title);

    ToDressUp();
    Tap("Kind:11");
    Tap("Item:11:0001");  // a hat: the cat's top is the hat's
    Tap("Kind:22");
    Frames(10);
    const auto cat = StoredCat();
    const auto dressUp = MeasureDressUp();
    ExpectInsideTheView(dressUp, 540, 960);
    ExpectDressUpUsable(dressUp);
    Shot("window_portrait");

    Resize(1280, 720);
    const auto wide = MeasureDressUp();
    ExpectInsideTheView(wide, 1280, 720);
    ExpectDressUpUsable(wide);
    EXPECT_EQ(StoredCat(), cat);
    EXPECT_EQ(Main().selectedCatPartsKind->seq, 22);
    Shot("window_resized_wide");

    // A popup open across a resize stays open, its dimming covering the whole view.
    Tap("ButtonSetting");
    Frames(30);
    ASSERT_TRUE(Find("SettingView"));
    Resize(540, 960);
    ASSERT_TRUE(Find("SettingView"));
    const auto dim = Rect("SettingView/Dim");
    ASSERT_TRUE(dim);
    ExpectSameRects({{"dim", *dim}}, {{"dim", RectF{0, 0, 540, 960}}});
    ExpectInsideTheView({{"panel", *Rect("SettingView/Panel")}}, 540, 960);
    Back();
    Frames(30);
    EXPECT_FALSE(Find("SettingView"));

    // Back in portrait, the screen is what it was before.
    ExpectSameRects(MeasureDressUp(), dressUp);
    EXPECT_EQ(StoredCat(), cat);
    EXPECT_EQ(Main().selectedCatPartsKind->seq, 22);
    Tap("Kind:11");  // the strip still answers
    EXPECT_EQ(Main().selectedCatPartsKind->seq, 11);
}

TEST_F(WindowShapeTest, AClosedPanelStaysClosedOnTheNewShapeAndOpensToItsNewHeight) {
    ToDressUp();
    game::Cat* cat = Main().cat;
    ASSERT_TRUE(cat);
    Tap("ButtonUpDown");
    Seconds(1);
    ASSERT_FALSE(game::UIInfo::isBottomOpen);

    Resize(1280, 720);
    const float scale = game::UIInfo::canvasResizeScaleY;
    // Closed, only the panel's top edge (14 units) and the button stay in sight.
    const auto panel = *Rect("Bottom");
    EXPECT_NEAR(panel.y, engine->screenHeight() - 14 * scale, 1);
    EXPECT_NEAR(cat->transform().position().y, cat->endPosition.y, 1e-4);
    EXPECT_TRUE(Find("RightCloseMenu"));

    Tap("ButtonUpDown");
    Seconds(1);
    ASSERT_TRUE(game::UIInfo::isBottomOpen);
    EXPECT_TRUE(game::UIInfo::isEndBottomAnim && game::UIInfo::isEndCatAnim &&
                game::UIInfo::isEndTrashAnim);
    EXPECT_NEAR(cat->transform().position().y, cat->startPosition.y, 1e-4);
    EXPECT_NEAR(cat->startPosition.y - cat->endPosition.y, game::UIInfo::catMoveY, 1e-4);
    const auto open = MeasureDressUp();
    ExpectInsideTheView(open, 1280, 720);
    ExpectDressUpUsable(open);
    StoredCat();
}

TEST_F(WindowShapeTest, AWindowStartedWideLooksLikeOneResizedToWide) {
    // Started landscape: the title and the dress-up screen as the window opened.
    Restart(1280, 720);
    Seconds(1);
    const auto title = MeasureTitle();
    ExpectInsideTheView(title, 1280, 720);
    ExpectTitleReadable(title);
    ToDressUp();
    const auto dressUp = MeasureDressUp();
    ExpectInsideTheView(dressUp, 1280, 720);
    ExpectDressUpUsable(dressUp);
    const auto shot = engine->Screenshot();
    Shot("window_started_wide");

    // A slot saved, its thumbnail drawn on the slot layer.
    auto saveToTheFirstSlot = [this] {
        Tap("ButtonSlot");
        Tap("ButtonSlotSave");
        Seconds(0.5);
        if (Find("AdCloseButton")) Tap("AdCloseButton");  // the save's interstitial advert
        Seconds(0.5);
        Tap("ButtonSlotClose");
    };
    saveToTheFirstSlot();
    Tap("ButtonSlot");
    const auto slot = MeasureSlot();
    ASSERT_EQ(slot.size(), 2u);
    EXPECT_GT(slot.at("thumbnail").w, 0.3f * slot.at("cell").w);
    Tap("ButtonSlotClose");

    // Started portrait, resized on the title and again on the dress-up screen (the slot layer
    // drawn before, closed).
    Restart(540, 960);
    Seconds(0.7);
    Resize(1280, 720);
    ExpectSameRects(MeasureTitle(), title);
    Resize(540, 960);
    ToDressUp();
    saveToTheFirstSlot();
    Resize(1280, 720);
    ExpectSameRects(MeasureDressUp(), dressUp);
    const auto resized = engine->Screenshot();
    ASSERT_EQ(resized.width, shot.width);
    ASSERT_EQ(resized.height, shot.height);
    long differ = 0;
    for (std::size_t i = 0; i < shot.rgba.size(); i += 4)
        if (!std::equal(shot.rgba.begin() + i, shot.rgba.begin() + i + 3, resized.rgba.begin() + i))
            ++differ;
    EXPECT_LT(differ, static_cast<long>(shot.rgba.size() / 4 / 100)) << "pixels differ";
    Tap("ButtonSlot");
    ExpectSameRects(MeasureSlot(), slot);
}

}  // namespace
