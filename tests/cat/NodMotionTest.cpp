// The head nod against time and touch: at any frame rate the head stays within its swing and
// ending puts every part exactly at rest; a follower dragged while nodding rests where it was
// dropped, as the store has it; a slide while nodding keeps the pivot under the head.
#include <cmath>

#include "MotionFixture.h"
#include "engine/core/Preferences.h"
#include "game/cat/CatPartsPrefab.h"
#include "game/dressup/MainCanvas.h"
#include "game/ui/UIInfo.h"

namespace cat_test {
namespace {

using engine::Vec2;
using engine::Vec3;

// The head's angle t seconds into the nod: +5 after half a second, then between -5 and +5.
float Swing(double t) {
    if (t <= 0.5) return static_cast<float>(10 * t);
    const double p = std::fmod(t - 0.5, 2.0);
    return static_cast<float>(p < 1 ? 5 - 10 * p : -5 + 10 * (p - 1));
}

class NodMotionTest : public MotionTest {
  protected:
    game::MainCanvas& main() { return *Obj("MainCanvas")->GetComponent<game::MainCanvas>(); }
};

TEST_F(NodMotionTest, AtAnyFrameRateTheHeadStaysInItsSwingAndEndsExactlyAtRest) {
    for (double step : {1.0 / 144, 1.0 / 60, 1.0 / 47, 1.0 / 24}) {
        SCOPED_TRACE(fmt::format("{} frames a second", std::lround(1 / step)));
        Open(1080, 1920, 3);
        engine_->clock().UseVirtual(step);
        const Vec3 headAt = T(kHead).localPosition(), hatAt = T(kHatTop).localPosition();
        main().SetCatPartsAmin(true);
        const int frames = static_cast<int>(std::lround(40 / step));  // twenty swings
        float worst = 0;
        for (int i = 1; i <= frames; ++i) {
            Step();
            worst = std::max(worst, std::abs(T(kHead).rotation() - Swing(i * step)));
            ASSERT_LE(std::abs(T(kHead).rotation()), 5.001f) << "frame " << i;
        }
        EXPECT_LT(worst, 0.01f);
        EXPECT_NEAR(T(kHatTop).rotation(), T(kHead).rotation(), 1e-3);
        main().SetCatPartsAmin(false);
        EXPECT_EQ(T(kHead).localPosition(), headAt);
        EXPECT_EQ(T(kHatTop).localPosition(), hatAt);
        EXPECT_EQ(T(kHead).rotation(), 0);
        EXPECT_EQ(T(kHatTop).rotation(), 0);
        engine_.reset();
    }
}

TEST_F(NodMotionTest, AFollowerDraggedWhileNoddingRestsWhereItWasDroppedAndStored) {
    Open(1080, 1920, 3);
    const Vec3 headAt = T(kHead).localPosition();
    const Vec3 hatAt = T(kHatTop).localPosition();
    main().SetCatPartsAmin(true);
    Step(20);
    const Vec2 p = At(kHatTop);
    Press(p);
    for (int i = 1; i <= 10; ++i) MoveTo(p + Vec2{12.0f * i, 0});  // passes the threshold at 12
    Release(p + Vec2{120, 0});
    Step(37);
    ASSERT_NE(T(kHatTop).rotation(), 0) << "still nodding";
    main().SetCatPartsAmin(false);

    const Vec3 hat = T(kHatTop).localPosition();
    EXPECT_NEAR(hat.x, hatAt.x + 1.08f, 1e-4);
    EXPECT_NEAR(hat.y, hatAt.y, 1e-4);
    EXPECT_EQ(T(kHatTop).rotation(), 0);
    EXPECT_EQ(StoredAt(2, 4), Text(hat.x, hat.y)) << "the screen and the store agree";
    EXPECT_FLOAT_EQ(Rec(kHatTop).positionX, hat.x);
    EXPECT_EQ(T(kHead).localPosition(), headAt);
}

TEST_F(NodMotionTest, ASlideWhileNoddingKeepsThePivotUnderTheHeadAtRest) {
    Open(1080, 1920, 3);
    auto* head = Obj(kHead)->GetComponent<game::CatPartsPrefab>();
    main().SetCatPartsAmin(true);
    Step(20);
    main().ToggleBottom();
    Step(60);
    main().ToggleBottom();
    Step(60);
    main().SetCatPartsAmin(false);
    const Vec3 h = T(kHead).position();
    EXPECT_NEAR(head->rotatePivot.x, h.x, 1e-5);
    EXPECT_NEAR(head->rotatePivot.y, h.y - 0.8f, 1e-5);
}

TEST_F(NodMotionTest, TheSettingIsReadAtEveryStart) {
    engine::Preferences::Instance().SetInt("SettingCatPartsAnim", 0);
    Open(1080, 1920, 3);
    const Vec3 at = T(kHead).localPosition();
    main().SetCatPartsAmin(true);
    Step(30);
    EXPECT_EQ(T(kHead).localPosition(), at);
    engine::Preferences::Instance().SetInt("SettingCatPartsAnim", 1);
    Step(30);
    EXPECT_EQ(T(kHead).rotation(), 0) << "not before the next start";
    main().SetCatPartsAmin(false);
    main().SetCatPartsAmin(true);
    Step(30);
    EXPECT_NEAR(T(kHead).rotation(), 5, 0.2);
    main().SetCatPartsAmin(false);
    EXPECT_EQ(T(kHead).localPosition(), at);
}

}  // namespace
}  // namespace cat_test
