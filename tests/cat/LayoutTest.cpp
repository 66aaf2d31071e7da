// The dress-up screen's frame and the distances its controller computes when it is created.
#include "CatFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/UIInfo.h"

namespace cat_test {
namespace {

TEST_F(ScreenTest, PanelAndDistancesAsThePlayerSeesThem) {
    // Heights in screen pixels of the design's grid: 7 cells in the canvas width with 20 units
    // of spacing and padding; the kind strip is a cell and its padding, the item view two and a
    // half strips. A 3:4 tablet's canvas matches width and height halfway: 1247 x 1663 units
    // shown at 0.6158 pixels each. Wider than the design, the rows would take 44 % of its height
    // and raise the cat under the banner: the grid takes 9 columns instead, so the panel keeps
    // about the design's share of the height (33 % against 31 %), and the cat rises less.
    struct Case {
        int w, h;
        float kindPx, itemPx, bottomMove, catMove;
    } cases[] = {
        {1080, 1920, 171.43f, 428.57f, 586.0f, 3.0f},
        {540, 960, 85.71f, 214.29f, 293.0f, 3.0f},
        {768, 1024, 96.28f, 240.70f, 328.36f, 2.5981f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Open(c.w, c.h);
        using game::UIInfo;
        // The cat steps 300 canvas units: 3 world units of the 19.2-unit-high view on a canvas
        // 1920 units high; on the tablet 300 units of the design's width (935 of its 1247).
        EXPECT_NEAR(UIInfo::catMoveY, c.catMove, 1e-3);
        // The panel slides by its height less the 14 units that stay in sight.
        EXPECT_NEAR(UIInfo::bottomMoveY, c.bottomMove, 0.05);

        // The panel on screen: full width, kind strip above item view, flush with the bottom.
        auto rect = [&](const char* path) { return *engine_->ScreenRect(*world().Find(path)); };
        const auto item = rect("Bottom/ItemScrollView");
        const auto kind = rect("Bottom/KindScrollView");
        EXPECT_NEAR(item.w, c.w, 0.5);
        EXPECT_NEAR(item.y + item.h, c.h, 0.5);
        EXPECT_NEAR(item.h, c.itemPx, 0.5);
        EXPECT_NEAR(kind.h, c.kindPx, 0.5);
        EXPECT_NEAR(kind.y + kind.h, item.y, 0.5);

        // The trash can waits on the panel's top edge: trashMoveY above the view's bottom.
        auto* cam = engine::Camera::main();
        const float panelTopWorld = cam->ScreenToWorldPoint({0, kind.y}).y;
        EXPECT_NEAR(UIInfo::trashMoveY, cam->orthographicSize() + panelTopWorld, 1e-3);
        EXPECT_NEAR(world().Find("Trash")->transform().position().y, panelTopWorld, 1e-3);
        EXPECT_FLOAT_EQ(world().Find("Trash")->GetComponent<engine::SpriteRenderer>()->color().a,
                        0);

        EXPECT_TRUE(world().Find("RightOpenMenu"));
        EXPECT_FALSE(world().Find("RightCloseMenu"));
        EXPECT_FALSE(world().Find("CatSlotContent1"));
        EXPECT_FALSE(world().Find("FlashOverlay"));
        EXPECT_TRUE(world().Find("FlashOverlay", true));
        engine_.reset();
    }
}

}  // namespace
}  // namespace cat_test
