// The script driver reaches a control a player would swipe to: an object clipped by its scroll
// view, or outside it, is first scrolled until it shows whole; `scrollto` does only that.
#include <fmt/format.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

class ScrollIntoViewTest : public UiTest {
  protected:
    // A 600x400 view at the canvas centre with a grid of 100x100 cells, 4 a row, 10 pixels
    // apart: 40 cells are 1040 pixels high, so most are clipped or below the view.
    void SetUp() override {
        UiTest::SetUp();
        view = Rect("View", nullptr, {0, 0}, {600, 400});
        view->AddComponent<engine::RectMask>();
        scroll = view->AddComponent<engine::ScrollRect>();
        auto* content = eng->world().Create("Content", view);
        auto* rt = content->AddComponent<engine::RectTransform>();
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, 0});
        auto* grid = content->AddComponent<engine::GridLayoutGroup>();
        grid->cellSize = {100, 100};
        grid->spacing = {10, 10};
        grid->padding = {10, 10, 10, 10};
        grid->columnCount = 4;
        content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
            engine::ContentSizeFitter::Fit::PreferredSize;
        scroll->SetContent(rt);
        for (int i = 0; i < 40; ++i) {
            auto* cell = Panel(fmt::format("Cell{}", i), content, {0, 0}, {100, 100});
            cell->gameObject().AddComponent<engine::Button>()->AddListener(
                [this, i] { tapped = i; });
        }
        Step(2);
    }

    engine::GameObject* view = nullptr;
    engine::ScrollRect* scroll = nullptr;
    int tapped = -1;
};

TEST_F(ScrollIntoViewTest, TapsReachClippedAndHiddenCellsAndScrollToMovesOnly) {
    // Row 4 is half below the view's lower edge; the last row far below it.
    for (int cell : {13, 39, 0, 22}) {
        SCOPED_TRACE(cell);
        std::string error;
        ASSERT_TRUE(driver->RunLine(fmt::format("tap Cell{}", cell), &error)) << error;
        EXPECT_EQ(tapped, cell);
        const auto r = eng->ScreenRect(*eng->world().Find(fmt::format("Cell{}", cell)));
        const auto v = eng->ScreenRect(*view);
        ASSERT_TRUE(r && v);
        EXPECT_GE(r->y, v->y - 0.5f);
        EXPECT_LE(r->y + r->h, v->y + v->h + 0.5f);
    }
    // A cell already whole in view does not move the content.
    const float before = scroll->verticalNormalizedPosition();
    std::string error;
    ASSERT_TRUE(driver->RunLine("scrollto Cell21", &error)) << error;
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), before);

    tapped = -1;
    ASSERT_TRUE(driver->RunLine("scrollto Cell39", &error)) << error;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 0.02f);
    EXPECT_EQ(tapped, -1);  // scrolling taps nothing
}

TEST_F(ScrollIntoViewTest, ACellLargerThanItsViewIsReportedNotTapped) {
    auto* big = Panel("Big", eng->world().Find("Content"), {0, 0}, {100, 100});
    big->gameObject().AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    big->rectTransform()->SetSizeDelta({100, 900});
    Step(1);
    std::string error;
    EXPECT_FALSE(driver->RunLine("tap Big", &error));
    EXPECT_NE(error.find("cannot be scrolled fully"), std::string::npos) << error;
}

}  // namespace
}  // namespace uitest
