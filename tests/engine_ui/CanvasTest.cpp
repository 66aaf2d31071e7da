/*
 * Covers the canvas from scaling arithmetic to drawing, sorting and hit testing. The scaler test
 * builds bare worlds and needs no frame, while the others use the fixture, stepping the engine and
 * then reading the recorded draws or tapping an object by its path. The later tests destroy and
 * recreate graphics to check that the canvas neither draws nor hits anything that is gone.
 */
#include <algorithm>

#include "UiFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace {

using uitest::UiTest;

TEST(CanvasScaler, SizeAndScaleFollowTheWindow) {
    struct Case {
        int w, h;
        float match, scale, width, height;
    };
    // The expected scale compares the window with 1080 x 1920. At 1536 x 2048, matching width
    // gives 1536 / 1080 = 1.422 and a canvas 1440 units high; matching height gives 2048 / 1920 =
    // 1.067 and a canvas 1440 units wide.
    const Case cases[] = {
        {1080, 1920, 0.5f, 1.0f, 1080, 1920},
        {540, 960, 0.5f, 0.5f, 1080, 1920},
        {1536, 2048, 0.0f, 1536 / 1080.0f, 1080, 2048 / (1536 / 1080.0f)},  // match width
        {1536, 2048, 1.0f, 2048 / 1920.0f, 1536 / (2048 / 1920.0f), 1920},  // match height
    };
    for (const Case& c : cases) {
        engine::World world;
        auto* o = world.Create("Canvas");
        auto* canvas = o->AddComponent<engine::Canvas>();
        canvas->SetMatch(c.match);
        canvas->FitScreen(c.w, c.h);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas->size().x, c.width, 0.01) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas->size().y, c.height, 0.01) << c.w << "x" << c.h;
        EXPECT_NEAR(o->transform().localScale().x, c.scale, 1e-4);
    }
}

TEST_F(UiTest, AnchoredRectangleLandsWhereTheScreenShowsIt) {
    // Bottom-right corner, 40 units in, 200 x 100.
    auto* o = Rect("Badge", nullptr, {-40, 40}, {200, 100});
    auto* rt = o->rectTransform();
    // With anchors and pivot both at the bottom-right, the position {-40, 40} moves the
    // rectangle's own bottom-right corner 40 units left and 40 up.
    rt->SetAnchors({1, 0}, {1, 0});
    rt->SetPivot({1, 0});
    o->AddComponent<engine::Image>();
    Step();
    const engine::RectF r = canvas->ScreenRect(*rt);
    // Canvas y grows upwards but screen y grows downwards, so the top-left corner is at 1080 - 40
    // - 200 = 840 and 1920 - 40 - 100 = 1780.
    EXPECT_NEAR(r.x, 1080 - 40 - 200, 0.01);
    EXPECT_NEAR(r.y, 1920 - 40 - 100, 0.01);
    EXPECT_NEAR(r.w, 200, 0.01);
    const auto draws = rec->LastFrameDraws();
    auto it = std::find_if(draws.begin(), draws.end(),
                           [](const auto& d) { return d.quad.debugName == "Badge"; });
    // Must stop the test here, because the lines below dereference the iterator.
    ASSERT_NE(it, draws.end());
    EXPECT_NEAR(it->quad.dst.x, 840, 0.5);
    EXPECT_NEAR(it->quad.dst.y, 1780, 0.5);
}

TEST_F(UiTest, WorldCanvasSortsAmongSpritesAndTakesTaps) {
    auto sprite = [&](const char* name, int order) {
        auto* o = eng->world().Create(name);
        auto* sr = o->AddComponent<engine::SpriteRenderer>(Picture(name));
        sr->SetSortingOrder(order);
    };
    sprite("Back", 0);
    sprite("Front", 2);
    // Placed on the world: 100 canvas units make one world unit.
    auto* wc = eng->world().Create("Sign");
    // At this scale the 400 x 200 canvas covers 4 x 2 world units.
    wc->transform().SetLocalScale({0.01f, 0.01f, 1});
    wc->transform().SetLocalPosition({0, -3, 0});
    auto* canvas = wc->AddComponent<engine::Canvas>(engine::Canvas::Mode::WorldSpace);
    // Lies between the sprites' orders 0 and 2, so the label has to be drawn after Back and before
    // Front.
    canvas->SetSortingOrder(1);
    wc->rectTransform()->SetSizeDelta({400, 200});
    engine::Image* label = Panel("Label", wc, {0, 0}, {400, 200});
    auto* b = label->gameObject().AddComponent<engine::Button>();
    int clicks = 0;
    b->AddListener([&] { ++clicks; });
    Step();
    auto names = rec->DrawnNames();
    // Gives the position in drawing order. A name that was not drawn yields the list's size, so a
    // missing label fails the comparison with Front.
    auto at = [&](const char* n) {
        return std::find(names.begin(), names.end(), n) - names.begin();
    };
    EXPECT_LT(at("Back"), at("Label"));
    EXPECT_LT(at("Label"), at("Front"));
    Tap("Sign/Label");
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

using uitest::UiTest;

TEST_F(UiTest, ViewsRebuiltManyTimesKeepDrawingAndHitting) {
    // Rebuilding a grid again and again leaves thousands of freed objects behind; the canvas
    // keeps drawing and answering taps (the sanitizer run watches for stale references).
    auto* list = Rect("List", nullptr, {0, 0}, {1000, 1800});
    auto* grid = list->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {90, 90};
    grid->columnCount = 10;
    // Each round makes 150 cells with an icon each, so 60 rounds create 18000 objects under the
    // same repeated names.
    for (int round = 0; round < 60; ++round) {
        for (engine::GameObject* c : list->children()) eng->world().Destroy(c);
        for (int i = 0; i < 150; ++i) {
            engine::Image* cell = Panel("Cell" + std::to_string(i), list, {0, 0}, {10, 10});
            // The icon sits over the middle of its cell; with raycasts off it leaves the tap to
            // the cell below.
            Panel("Icon", &cell->gameObject(), {0, 0}, {40, 40})->SetRaycastTarget(false);
        }
        Step();
    }
    int clicks = 0;
    // The button goes on a cell of the last round, so the tap must find the living Cell0 and not
    // one of its destroyed namesakes.
    eng->world().Find("List/Cell0")->AddComponent<engine::Button>()->AddListener([&] { ++clicks; });
    Tap("List/Cell0");
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

using uitest::UiTest;

// A component that is no graphic but takes as much memory as an Image, so the allocator tends
// to hand it a destroyed Image's place.
struct ImageSizedTag : engine::Component {
    // Sizes are unsigned, so the comparison keeps the subtraction from wrapping around, and the
    // fallback of 1 avoids an array of length zero.
    char padding[sizeof(engine::Image) > sizeof(engine::Component)
                     ? sizeof(engine::Image) - sizeof(engine::Component)
                     : 1] = {};
};

TEST_F(UiTest, AComponentInADestroyedImagesPlaceIsNotDrawnAsOne) {
    engine::Image* badge = Panel("Badge", nullptr, {0, 0}, {200, 100});
    // Taken before the destroy, since only the component goes away and badge must not be used to
    // reach its object afterwards.
    engine::GameObject* o = &badge->gameObject();
    Step();
    ASSERT_EQ(rec->LastFrameDraws().size(), 1u);
    eng->world().Destroy(badge);
    Step();
    o->AddComponent<ImageSizedTag>();
    Step();
    EXPECT_TRUE(rec->LastFrameDraws().empty());
}

}  // namespace
