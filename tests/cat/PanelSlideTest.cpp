// The bottom panel's button: the panel, the cat and the trash can slide together at any frame
// rate, land exactly, and the right-hand menus switch once when the last of them arrives.
#include <cmath>

#include "MotionFixture.h"
#include "game/cat/CatPartsPrefab.h"
#include "game/cat/Trash.h"
#include "game/dressup/Bottom.h"
#include "game/dressup/MainCanvas.h"
#include "game/ui/UIInfo.h"

namespace cat_test {
namespace {

using game::UIInfo;

// Runs the slide on a virtual clock, so each Step advances a fixed time and the slide can be
// measured in frames. The state it checks lives in UIInfo's static flags, the scene objects'
// positions and the settle counter.
class PanelTest : public MotionTest {
  protected:
    // The step is the seconds per frame, such as 1/24. The counter starts again at zero on every
    // opening, because the frame rate test opens the screen several times within one test.
    void OpenScreen(double step = 1.0 / 60) {
        Open(1080, 1920, 3);
        engine_->clock().UseVirtual(step);
        settled = 0;
        main().progressTakeScreenshot = true;
        main().onSettledForScreenshot = [this] { ++settled; };
    }
    game::MainCanvas& main() { return *Obj("MainCanvas")->GetComponent<game::MainCanvas>(); }
    game::Bottom& bottom() { return *Obj("Bottom")->GetComponent<game::Bottom>(); }
    game::Trash& trash() { return *Obj("Trash")->GetComponent<game::Trash>(); }
    // True only when the cat, the panel and the trash have all raised their end flags; one that
    // still moves keeps it false.
    static bool Idle() {
        return UIInfo::isEndCatAnim && UIInfo::isEndBottomAnim && UIInfo::isEndTrashAnim;
    }
    void TapUpDown() {
        const auto p = At("ButtonUpDown");
        Press(p);
        Release(p);
    }
    bool MenusOpen() { return Obj("RightOpenMenu")->activeSelf(); }
    bool MenusClosed() { return Obj("RightCloseMenu")->activeSelf(); }
    float CatY() { return Obj("Cat")->transform().position().y; }

    int settled = 0;
};

TEST_F(PanelTest, TheThreeSlideTogetherAndLandExactlyAtAnyFrameRate) {
    for (double step : {1.0 / 24, 1.0 / 60, 1.0 / 144}) {
        SCOPED_TRACE(fmt::format("{} frames a second", std::lround(1 / step)));
        OpenScreen(step);
        const auto catEnd = cat().endPosition;
        // The expected duration is the panel's travel divided by its speed, with the speed scaled
        // to the canvas. It doesn't depend on the frame rate, so one formula serves all three
        // steps.
        const float seconds = UIInfo::bottomMoveY / (3000 * UIInfo::canvasResizeScaleY);

        TapUpDown();  // the release frame is the first frame of the slide
        EXPECT_FALSE(UIInfo::isBottomOpen);
        // Counting starts at 1 for the frame the release has already run. An arrival that stays 0
        // belongs to a mover that finished in the very frame that ended the loop.
        int frames = 1, catAt = 0, bottomAt = 0, trashAt = 0;
        // The cap turns a slide that never finishes into failed expectations instead of a hang.
        while (!Idle() && frames < 10000) {
            if (UIInfo::isEndCatAnim && !catAt) catAt = frames;
            if (UIInfo::isEndBottomAnim && !bottomAt) bottomAt = frames;
            if (UIInfo::isEndTrashAnim && !trashAt) trashAt = frames;
            Step();
            ++frames;
        }
        // Two frames of tolerance cover the rounding to whole frames, about 0.083 s at 24 frames a
        // second.
        EXPECT_NEAR(frames * step, seconds, 2 * step);
        for (int at : {catAt, bottomAt, trashAt}) {
            // If the loop ends at frame 19, a mover seen as arrived at 18 passes and one seen at
            // 17 fails.
            EXPECT_TRUE(at == 0 || at >= frames - 1) << "the three arrive within one frame";
        }
        EXPECT_EQ(Obj("Cat")->transform().position(), catEnd);
        EXPECT_EQ(Obj("Bottom")->transform().position(), bottom().endPosition);
        EXPECT_EQ(Obj("Trash")->transform().position(), trash().endPosition);
        EXPECT_NEAR(bottom().startPosition.y - bottom().endPosition.y, UIInfo::bottomMoveY, 1e-3);
        EXPECT_TRUE(MenusOpen()) << "the menus switch only once everything has arrived";
        Step();
        EXPECT_FALSE(MenusOpen());
        EXPECT_TRUE(MenusClosed());
        // Extra frames after the switch show that the settle callback isn't raised again while the
        // screen rests.
        Step(5);
        EXPECT_EQ(settled, 1);

        // Up again: the head's pivot lies under its raised place.
        TapUpDown();
        // The division gives whole frames of travel and four are added for the start, the arrival
        // and the menu switch: a 0.5 s slide at 1/60 waits about 34 frames.
        Step(static_cast<int>(seconds / step) + 4);
        EXPECT_TRUE(MenusOpen());
        EXPECT_EQ(settled, 2);
        EXPECT_EQ(Obj("Cat")->transform().position(), cat().startPosition);
        auto* head = Obj(kHead)->GetComponent<game::CatPartsPrefab>();
        const auto h = T(kHead).position();
        // The pivot is compared with the head's position after the return, so one kept from the
        // lowered place would fail.
        EXPECT_EQ(head->rotatePivot, (engine::Vec3{h.x, h.y - 0.8f, h.z}));
        engine_.reset();
    }
}

TEST_F(PanelTest, TwoQuickTogglesReverseWhereTheyAreAndSwitchTheMenusOnce) {
    OpenScreen();
    // The cat covers its own distance in the same time as the panel, so its speed per frame is the
    // panel's times the ratio of their travels. With a panel travel of 1000 at 20 a frame, a cat
    // travel of 500 gives 10.
    const float v = UIInfo::GetCanvasSpeed(UIInfo::bottomOpenSpeed, 1.0f / 60) * UIInfo::catMoveY /
                    UIInfo::bottomMoveY;
    TapUpDown();
    Step(4);
    const float turnedAt = CatY();
    // Without real downward movement before the second tap, the reversal would test nothing.
    ASSERT_LT(turnedAt, cat().startPosition.y);
    TapUpDown();
    float last = CatY();
    // Two frames of downward travel are allowed while the second tap is being handled.
    EXPECT_GE(last, turnedAt - 2 * v) << "no jump when reversing";
    for (int i = 0; i < 300 && !Idle(); ++i) {
        Step();
        // The extra tenth of a percent absorbs float rounding; a snap to either end would be far
        // larger than one frame's travel.
        EXPECT_LE(std::abs(CatY() - last), v * 1.001f);
        last = CatY();
    }
    Step(3);
    EXPECT_TRUE(UIInfo::isBottomOpen);
    EXPECT_EQ(Obj("Cat")->transform().position(), cat().startPosition);
    EXPECT_EQ(Obj("Bottom")->transform().position(), bottom().startPosition);
    EXPECT_EQ(Obj("Trash")->transform().position(), trash().startPosition);
    EXPECT_TRUE(MenusOpen());
    EXPECT_FALSE(MenusClosed());
    // The interrupted slide down doesn't count, so two taps give one settle.
    EXPECT_EQ(settled, 1);
}

TEST_F(PanelTest, FullScreenHidesThePanelAtOnceAndSettlesWhenTheCatArrives) {
    OpenScreen();
    main().FullScreenBottom();
    // No Step lies between the call and these checks, so the panel and the trash must have jumped
    // within the call itself.
    EXPECT_EQ(Obj("Bottom")->transform().position(), bottom().endPosition);
    EXPECT_EQ(Obj("Trash")->transform().position(), trash().endPosition);
    EXPECT_EQ(settled, 0) << "the cat still slides";
    Step(60);
    EXPECT_EQ(settled, 1);
    EXPECT_TRUE(MenusClosed());
    EXPECT_EQ(Obj("Cat")->transform().position(), cat().endPosition);

    // Already closed with nothing moving: at once.
    main().FullScreenBottom();
    EXPECT_EQ(settled, 2);

    // While the panel is on its way down: only the last mover to arrive settles it, once.
    TapUpDown();
    // The panel has to be fully open again before it is sent down, or the next tap would reverse a
    // running slide.
    Step(60);
    ASSERT_TRUE(UIInfo::isBottomOpen);
    TapUpDown();
    Step(2);
    // Taken while movers are still under way, so the count must hold through the call and grow by
    // exactly one after the last arrival.
    const int before = settled;
    main().FullScreenBottom();
    EXPECT_EQ(settled, before);
    Step(60);
    EXPECT_EQ(settled, before + 1);
}

}  // namespace
}  // namespace cat_test
