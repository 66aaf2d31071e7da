// The dress-up screen's frame and the distances its controller computes when it is created.
#include "CatFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/UIInfo.h"

namespace cat_test {
namespace {

TEST_F(ScreenTest, PanelAndDistancesFollowTheSharedFormulas) {
    struct Case {
        int w, h;
    } cases[] = {{1080, 1920}, {540, 960}, {768, 1024}};
    for (const auto& c : cases) {
        Open(c.w, c.h);
        using game::UIInfo;
        const float kindH = UIInfo::GetKindScrollHeight(), itemH = UIInfo::GetItemScrollHeight();
        const float scale = UIInfo::canvasResizeScaleY;
        EXPECT_NEAR(UIInfo::worldSpaceCanvasScale, 19.2f / UIInfo::canvasHeight, 1e-6);
        EXPECT_NEAR(UIInfo::catMoveY, UIInfo::worldSpaceCanvasScale * 300, 1e-5);
        EXPECT_NEAR(UIInfo::bottomMoveY, (kindH + itemH - 14) * scale, 1e-3);

        // The panel on screen: full width, kind strip above item view, flush with the bottom.
        auto rect = [&](const char* path) { return *engine_->ScreenRect(*world().Find(path)); };
        const auto item = rect("Bottom/ItemScrollView");
        const auto kind = rect("Bottom/KindScrollView");
        EXPECT_NEAR(item.w, c.w, 0.5);
        EXPECT_NEAR(item.y + item.h, c.h, 0.5);
        EXPECT_NEAR(item.h, itemH * scale, 0.5);
        EXPECT_NEAR(kind.h, kindH * scale, 0.5);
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
