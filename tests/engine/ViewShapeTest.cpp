// The game's view in outputs of any shape: up to the widest shape it takes the output's own,
// beyond it the view keeps full height at that shape.
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/Screen.h"

namespace {

TEST(ViewShapeTest, WideOutputsKeepFullHeightAtTheWidestShape) {
    struct Case {
        int w, h;
        float maxAspect;
        int viewW;
    } cases[] = {
        {1280, 720, 0.75f, 540},  // landscape: 3:4 at full height
        {1024, 768, 0.75f, 576},
        {768, 1024, 0.75f, 768},  // a tablet's 3:4 is the widest taken as it is
        {540, 960, 0.75f, 540},   // phones keep their shape
        {1080, 2400, 0.75f, 1080},
        {1280, 720, 0, 1280},  // no limit
    };
    for (const auto& c : cases) {
        const auto [w, h] = engine::Engine::ViewSize(c.w, c.h, c.maxAspect);
        EXPECT_EQ(w, c.viewW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.h) << c.w << "x" << c.h;
    }
}

TEST(ViewShapeTest, AHeadlessWideOutputIsTheViewAlone) {
    engine::EngineConfig c;
    c.headless = true;
    c.virtualClock = true;
    c.width = 1280;
    c.height = 720;
    c.maxAspect = 0.75f;
    engine::Engine eng(std::move(c));
    ASSERT_TRUE(eng.ok());
    EXPECT_EQ(eng.screenWidth(), 540);
    EXPECT_EQ(eng.screenHeight(), 720);
    EXPECT_EQ(engine::Screen::width(), 540);
    eng.Step();
    const auto shot = eng.Screenshot();
    EXPECT_EQ(shot.width, 540);
    EXPECT_EQ(shot.height, 720);
}

}  // namespace

namespace {

// A drag-resize gives many sizes in a row: the view takes the last one once it holds still, and
// never while a finger is down (a drag or a scroll ends on the layout it began on).
TEST(ViewShapeTest, AResizeIsTakenOnceItHoldsStillAndNoPressIsHeld) {
    engine::EngineConfig c;
    c.headless = true;
    c.virtualClock = true;
    c.width = 540;
    c.height = 960;
    c.maxAspect = 0.75f;
    engine::Engine eng(std::move(c));
    ASSERT_TRUE(eng.ok());
    auto stepSeconds = [&eng](double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) eng.Step();
    };

    for (int w : {700, 900, 1100, 1280}) {
        eng.ResizeOutput(w, 720);
        eng.Step();
        EXPECT_EQ(engine::Screen::width(), 540);  // still the first layout
    }
    stepSeconds(engine::Engine::kResizeSettleSeconds + 0.05);
    EXPECT_FALSE(eng.resizePending());
    EXPECT_EQ(engine::Screen::width(), 540);
    EXPECT_EQ(engine::Screen::height(), 720);
    eng.Step();
    EXPECT_EQ(eng.Screenshot().height, 720);

    eng.input().InjectPointerDown({100, 100});
    eng.Step();
    eng.ResizeOutput(540, 960);
    stepSeconds(1);
    EXPECT_TRUE(eng.resizePending());
    EXPECT_EQ(engine::Screen::height(), 720);
    eng.input().InjectPointerUp({100, 100});
    eng.Step();
    eng.Step();
    EXPECT_FALSE(eng.resizePending());
    EXPECT_EQ(engine::Screen::height(), 960);
    EXPECT_EQ(eng.outputSize(), (std::pair{540, 960}));

    eng.ResizeOutput(0, 500);  // no size: nothing changes
    EXPECT_FALSE(eng.resizePending());
}

}  // namespace
