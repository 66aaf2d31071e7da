// Transforms: parenting, world and local values, turning about a point.
#include "EngineFixture.h"
#include "engine/scene/RectTransform.h"

namespace {

using engine::Vec3;
using TransformTest = testkit::EngineTest;

// Turning with float sines and cosines does not give exact values, so each axis is compared with a
// small tolerance.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, SetParentKeepsLocalValuesAndWorldFollowsTheParent) {
    auto* p = world().Create("P");
    p->transform().SetLocalPosition({10, 0, 1});
    p->transform().SetLocalScale({2, 2, 1});
    auto* c = world().Create("C");
    c->transform().SetLocalPosition({1, 1, 0.5f});
    c->SetParent(p);
    ExpectNear(c->transform().localPosition(), {1, 1, 0.5f});
    // The parent's scale applies before its position: 10 + 2 * 1 = 12, 0 + 2 * 1 = 2, and 1 + 0.5
    // = 1.5 in depth.
    ExpectNear(c->transform().position(), {12, 2, 1.5f});
    // The scaled offset (2, 2) turns into (-2, 2), which puts the child at x 10 - 2 = 8.
    p->transform().SetLocalRotation(90);  // cached world values must follow
    ExpectNear(c->transform().position(), {8, 2, 1.5f});
    c->transform().SetPosition({0, 0, 0});
    // Undoes the parent step by step: the offset (-10, 0) turned back by 90 is (0, 10), halved by
    // the scale is (0, 5), and the depth is 0 - 1.
    ExpectNear(c->transform().localPosition(), {0, 5, -1});
    ExpectNear(p->transform().InverseTransformPoint(p->transform().TransformPoint({3, 4, 0})),
               {3, 4, 0});
    c->SetParentKeepWorld(nullptr);
    ExpectNear(c->transform().position(), {0, 0, 0});
    // The child had no rotation of its own; the 90 came from the parent and is taken over on
    // leaving it.
    EXPECT_FLOAT_EQ(c->transform().rotation(), 90);
}

TEST_F(TransformTest, RotateAroundAPivotBelowTurnsPositionAndRotation) {
    auto* head = world().Create("Head");
    head->transform().SetPosition({0, 1, 14});
    auto* ear = world().Create("Ear");
    ear->transform().SetPosition({1, 2, 5});
    const Vec3 pivot{0, 0.2f, 14};
    for (auto* o : {head, ear}) o->transform().RotateAround(pivot, {0, 0, 1}, 90);
    // The head's offset from the pivot, (0, 0.8), turns into (-0.8, 0). The ear's (1, 1.8) turns
    // into (-1.8, 1), which gives (-1.8, 1.2).
    ExpectNear(head->transform().position(), {-0.8f, 0.2f, 14});  // depth unchanged
    ExpectNear(ear->transform().position(), {-1.8f, 1.2f, 5});
    EXPECT_FLOAT_EQ(head->transform().rotation(), 90);
    ear->transform().RotateAround(pivot, {0, 0, -1}, 90);  // the other way round
    ExpectNear(ear->transform().position(), {1, 2, 5});
    EXPECT_NEAR(ear->transform().rotation(), 0, 1e-4f);
}

TEST_F(TransformTest, SetParentRefusesCycles) {
    testkit::LogCapture logs;
    auto* a = world().Create("A");
    auto* b = world().Create("B", a);
    // B is already a child of A, so this would close a loop. The call is refused with an error and
    // both links stay as they were.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_FALSE(logs.errors.empty());
}

TEST_F(TransformTest, RectTransformAnchorsAndStretchFollowTheParentSize) {
    auto* canvas = world().Create("Canvas");
    auto* crt = canvas->AddComponent<engine::RectTransform>();
    crt->SetSizeDelta({1080, 1920});
    auto* panel = world().Create("Panel", canvas);
    auto* prt = panel->AddComponent<engine::RectTransform>();
    prt->SetAnchors({0, 0}, {1, 0});  // bottom edge, full width
    prt->SetPivot({0.5f, 0});
    // The size delta is added to the span of the anchors: 1080 + 0 wide, and 0 + 300 high because
    // both anchors share the bottom edge.
    prt->SetSizeDelta({0, 300});
    // Positions count from the middle of the canvas, so its bottom edge is at -1920 / 2.
    ExpectNear(panel->transform().localPosition(), {0, -960, 0});
    EXPECT_FLOAT_EQ(prt->size().x, 1080);
    auto* fill = world().Create("Fill", panel);
    auto* frt = fill->AddComponent<engine::RectTransform>();
    frt->Stretch();
    crt->SetSizeDelta({720, 1280});  // the screen changed: everything below re-lays out
    EXPECT_FLOAT_EQ(prt->size().x, 720);
    EXPECT_FLOAT_EQ(frt->size().x, 720);
    EXPECT_FLOAT_EQ(frt->size().y, 300);
    ExpectNear(panel->transform().localPosition(), {0, -640, 0});
    // Moves the left edge in by 10 while the right edge stays, so 720 becomes 710.
    prt->SetOffsetMin({10, 0});
    EXPECT_FLOAT_EQ(prt->size().x, 710);
}

}  // namespace
