// The head nod the parts' handlers carry: the head swings about its pivot, the layers on the
// head turn with it, the rest stays, and ending puts everything back.
#include "CatFixture.h"
#include "engine/core/Preferences.h"

namespace cat_test {
namespace {

class NodTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Wear({{1, 2, kCat1, 14, 0.25f, -6.61f},
              {1, 2, kCat1, 22, 0.09f, -10.47f},
              {2, 11, kHat1, 4, 0.9f, -4.81f}});
    }
    engine::Transform& T(const char* path) { return world().Find(path)->transform(); }
};

TEST_F(NodTest, HeadAndHatSwingTogetherAndEndRestoresThem) {
    Open(540, 960);
    auto& head = T("Cat/Layer:16/Part:2:0001:1");
    auto& hat = T("Part:11:0001:2");
    auto& body = T("Cat/Layer:35/Part:2:0001:1");
    const auto headAt = head.localPosition(), hatAt = hat.localPosition(),
               bodyAt = body.localPosition();

    cat().SetCatPartsAnim(false);  // never started: nothing moves
    EXPECT_EQ(head.localPosition(), headAt);

    cat().SetCatPartsAnim(true);
    Step(30);  // half a second: the first swing of +5 degrees
    EXPECT_NEAR(head.rotation(), 5, 0.3);
    EXPECT_NEAR(hat.rotation(), head.rotation(), 1e-3);
    EXPECT_FLOAT_EQ(body.rotation(), 0);
    EXPECT_EQ(body.localPosition(), bodyAt);
    EXPECT_NE(hat.localPosition(), hatAt);
    Step(60);  // then back through the rest pose to -5
    EXPECT_NEAR(head.rotation(), -5, 0.3);

    cat().SetCatPartsAnim(false);
    Step();
    EXPECT_EQ(head.localPosition(), headAt);
    EXPECT_EQ(hat.localPosition(), hatAt);
    EXPECT_FLOAT_EQ(head.rotation(), 0);
    EXPECT_FLOAT_EQ(hat.rotation(), 0);
}

TEST_F(NodTest, SettingOffKeepsTheHeadStill) {
    engine::Preferences::Instance().SetInt("SettingCatPartsAnim", 0);
    Open(540, 960);
    auto& head = T("Cat/Layer:16/Part:2:0001:1");
    const auto at = head.position();
    cat().SetCatPartsAnim(true);
    Step(30);
    EXPECT_EQ(head.position(), at);
    EXPECT_FLOAT_EQ(head.rotation(), 0);
}

}  // namespace
}  // namespace cat_test
