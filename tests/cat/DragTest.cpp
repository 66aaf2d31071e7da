// Dragging parts with a finger or the mouse: the threshold, the whole placement following, one
// commit at the end, taps that store nothing, a second finger and controls over a part.
#include <cmath>

#include "MotionFixture.h"
#include "engine/render/Camera.h"
#include "game/cat/Drag.h"

namespace cat_test {
namespace {

using engine::Vec2;
using engine::Vec3;

TEST_F(MotionTest, ThresholdOnEachAxisThenTheFingerIsFollowedWithoutAJump) {
    for (Vec2 axis : {Vec2{1, 0}, Vec2{0, 1}}) {
        SCOPED_TRACE(axis.x == 1 ? "along x" : "along y");
        Open(1080, 1920, 3);
        const Vec3 at = T(kHatTop).position();
        const Vec2 p = At(kHatTop);
        Press(p);
        // 0.04 and 0.08 world units: below the 0.1 threshold, nothing moves.
        for (int k = 1; k <= 2; ++k) {
            MoveTo(p + axis * (4.0f * k));
            EXPECT_EQ(T(kHatTop).position(), at) << k;
        }
        MoveTo(p + axis * 12.0f);  // past the threshold: followed from here on
        EXPECT_EQ(T(kHatTop).position(), at);
        for (int k = 4; k <= 6; ++k) {
            MoveTo(p + axis * (4.0f * k));
            const Vec3 d = T(kHatTop).position() - at;
            const float along = axis.x == 1 ? d.x : -d.y;  // screen y runs down
            const float across = axis.x == 1 ? d.y : d.x;
            EXPECT_NEAR(along, (4.0f * k - 12) / kPixelsPerUnit, 1e-4) << k;
            EXPECT_NEAR(across, 0, 1e-5) << k;
        }
        Release(p + axis * 24.0f);
        engine_.reset();
    }
}

TEST_F(MotionTest, AThreeLayerPlacementMovesTogetherAndIsStoredInOneCommit) {
    Open(1080, 1920, 3);
    const char* layers[] = {kHatTop, kHatBack, kHatBand};
    const int subs[] = {4, 31, 20};
    Vec3 before[3];
    for (int i = 0; i < 3; ++i) before[i] = T(layers[i]).position();
    const auto headAt = T(kHead).position();
    const auto commits = Commits();

    const Vec2 p = At(kHatTop);
    Press(p);
    EXPECT_FALSE(WidgetsShown());  // the can takes the kind strip's place while dragging
    EXPECT_FLOAT_EQ(TrashAlpha(), 1);
    for (int i = 1; i <= 10; ++i) MoveTo(p + Vec2{15.0f * i, -8.0f * i});
    const Vec3 moved = T(kHatTop).position() - before[0];
    EXPECT_GT(moved.x, 1.0f);
    for (int i = 0; i < 3; ++i) {
        const Vec3 d = T(layers[i]).position() - before[i];
        EXPECT_NEAR(d.x, moved.x, 1e-5) << layers[i];
        EXPECT_NEAR(d.y, moved.y, 1e-5) << layers[i];
    }
    EXPECT_EQ(Commits(), commits) << "nothing is stored while the finger is down";
    Release(p + Vec2{150, -80});

    EXPECT_EQ(Commits(), commits + 1) << "the whole placement in one commit";
    for (int i = 0; i < 3; ++i) {
        const auto local = T(layers[i]).localPosition();
        EXPECT_EQ(StoredAt(2, subs[i]), Text(local.x, local.y)) << layers[i];
        EXPECT_FLOAT_EQ(Rec(layers[i]).positionX, local.x);
    }
    EXPECT_EQ(T(kHead).position(), headAt);
    EXPECT_TRUE(WidgetsShown());
    EXPECT_FLOAT_EQ(TrashAlpha(), 0);

    // Where the player left it, also after a restart.
    engine_.reset();
    Open(1080, 1920, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(T(layers[i]).position().x, before[i].x + moved.x, 1e-4);
        EXPECT_NEAR(T(layers[i]).position().y, before[i].y + moved.y, 1e-4);
    }
}

TEST_F(MotionTest, ATapOrAWiggleBelowTheThresholdStoresNothing) {
    Open(1080, 1920, 3);
    const auto commits = Commits();
    const auto rows = StoredAt(2, 4);
    const Vec3 at = T(kHatTop).position();
    const Vec2 p = At(kHatTop);

    Press(p);
    Release(p);
    Press(p);
    MoveTo(p + Vec2{6, -6});
    Release(p + Vec2{6, -6});

    EXPECT_EQ(Commits(), commits);
    EXPECT_EQ(StoredAt(2, 4), rows);
    EXPECT_EQ(T(kHatTop).position(), at);
    EXPECT_TRUE(WidgetsShown());
    EXPECT_FLOAT_EQ(TrashAlpha(), 0);
}

TEST_F(MotionTest, ASecondFingerNeitherMovesNorJumpsThePart) {
    for (bool multiTouch : {false, true}) {
        SCOPED_TRACE(multiTouch ? "multi-touch on" : "multi-touch off");
        Open(1080, 1920, 3);
        input().SetMultiTouch(multiTouch);
        const Vec3 at = T(kHatTop).position();
        const Vec2 a = At(kHatTop);
        const Vec2 b{200, 1400};
        auto finger = [&](std::int64_t id, int phase, Vec2 p) {
            input().InjectTouch(id, phase, p);
            Step();
        };
        finger(1, 0, a);
        // Steps of 6 px: the threshold of 10 px is passed at 12 px.
        for (int i = 1; i <= 10; ++i) finger(1, 1, a + Vec2{6.0f * i, 0});
        finger(2, 0, b);
        finger(2, 1, b + Vec2{300, -500});
        for (int i = 11; i <= 20; ++i) finger(1, 1, a + Vec2{6.0f * i, 0});
        finger(2, 2, b + Vec2{300, -500});
        finger(1, 2, a + Vec2{120, 0});
        const Vec3 d = T(kHatTop).position() - at;
        EXPECT_NEAR(d.x, 1.08f, 1e-4);  // the first finger's 120 px, less the 12 px
        EXPECT_NEAR(d.y, 0, 1e-5);
        EXPECT_EQ(StoredAt(2, 4), Text(T(kHatTop).localPosition().x, -4.81f));
        engine_.reset();
    }
}

TEST_F(MotionTest, ATouchThatStartsOnAControlNeverMovesAPart) {
    Open(1080, 1920, 3);
    // The hat lies under the save button.
    const Vec2 button = At("ButtonSave");
    auto* camera = engine::Camera::main();
    const Vec3 under = camera->ScreenToWorldPoint(button, T(kHatTop).position().z);
    T(kHatTop).SetPosition(under);
    Step();
    const auto commits = Commits();

    DragMouse(button, button + Vec2{-300, 200});

    EXPECT_EQ(T(kHatTop).position(), under);
    EXPECT_EQ(Commits(), commits);
    EXPECT_TRUE(WidgetsShown());
    EXPECT_FLOAT_EQ(TrashAlpha(), 0);

    // With the button column gone the same touch takes the hat.
    Obj("RightOpenMenu")->SetActive(false);
    Step();
    DragMouse(button, button + Vec2{-300, 200});
    EXPECT_NE(T(kHatTop).position(), under);
    EXPECT_EQ(Commits(), commits + 1);
}

TEST_F(MotionTest, APartThatGoesWhileDraggedGivesThePanelBack) {
    Open(1080, 1920, 3);
    const Vec2 p = At(kHatTop);
    Press(p);
    MoveTo(p + Vec2{0, 60});
    ASSERT_FALSE(WidgetsShown());
    const auto commits = Commits();
    cat().LoadCat();  // as a slot load does
    Step(2);
    EXPECT_TRUE(WidgetsShown());
    EXPECT_FLOAT_EQ(TrashAlpha(), 0);
    Release(p + Vec2{0, 60});
    EXPECT_EQ(Commits(), commits);
    EXPECT_NE(world().Find(kHatTop), nullptr);
}

}  // namespace
}  // namespace cat_test
