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
