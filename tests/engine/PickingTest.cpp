// Pointer picking: nearest collider wins, fixed sprites are never picked, UI takes precedence,
// held and up follow the object that was picked.
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// Kept outside the fixture because the components write to it without a reference to the test. It
// outlives each test, so SetUp empties it.
std::vector<std::string> g_events;

// Turns each pointer callback into "name:what", so one list shows both which object was picked and
// the order of the calls.
class Touchable : public engine::Component {
  protected:
    void OnPointerDown(const engine::PointerEvent&) override { Note("down"); }
    void OnPointerHeld(const engine::PointerEvent&) override { Note("held"); }
    void OnPointerUp(const engine::PointerEvent&) override { Note("up"); }

  private:
    void Note(const char* what) { g_events.push_back(gameObject().name() + ":" + what); }
};

class PickingTest : public testkit::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_events.clear();
        AddCamera();  // 96 px per unit; world (0,0) is screen (270,480)
    }
    // The camera shows the 2 x 1 units as 192 x 96 screen pixels. An object without a collider
    // still gets Touchable, so a wrong pick would show up in g_events.
    GameObject* Part(std::string name, engine::Vec3 pos, bool collider) {
        auto* o = AddSprite(std::move(name), nullptr, pos, 200, 100);  // 2 x 1 units
        o->AddComponent<Touchable>();
        if (collider) o->AddComponent<engine::BoxCollider2D>();
        return o;
    }
    // The event is injected before the frame runs, so its callbacks are already in g_events when
    // this returns. Each press or release costs one frame.
    void Press(Vec2 p) {
        eng->input().InjectPointerDown(p);
        Step();
    }
    void Release(Vec2 p) {
        eng->input().InjectPointerUp(p);
        Step();
    }
};

using V = std::vector<std::string>;

TEST_F(PickingTest, NearestColliderGetsDownHeldEveryFrameAndUp) {
    Part("far", {0, 0, 5}, true);
    Part("near", {0.5f, 0, 2}, true);
    Step();  // colliders and starts settle
    // 48 px is half a unit, and world x 0.5 lies on both sprites, so depth decides: z 2 beats z 5.
    Press({270 + 48, 480});
    // The press frame logs down without held. These two frames and the move frame below log the
    // three helds, and the release frame logs up alone.
    Step(2);
    eng->input().InjectPointerMove({10, 10});  // held continues off the object
    Step();
    Release({10, 10});
    EXPECT_EQ(g_events, (V{"near:down", "near:held", "near:held", "near:held", "near:up"}));
}

TEST_F(PickingTest, FixedSpriteWithoutColliderIsNeverPickedEvenInFront) {
    Part("body", {0, 0, 19}, false);  // fixed: no collider, nearest of all
    // Hat and body both have a smaller z than the shirt's 20, so either would take the press if a
    // sprite alone were enough.
    Part("hat", {0, 0, 4}, false);
    Part("shirt", {0, 0, 20}, true);
    Step();
    Press({270, 480});
    Release({270, 480});
    EXPECT_EQ(g_events, (V{"shirt:down", "shirt:up"}));
}

TEST_F(PickingTest, ColliderFitsTheSpriteAndFollowsRotation) {
    auto* o = Part("wide", {0, 0, 0}, true);
    auto* col = o->GetComponent<engine::BoxCollider2D>();
    EXPECT_FLOAT_EQ(col->size().x, 2);
    EXPECT_FLOAT_EQ(col->size().y, 1);
    Step();
    // 90 px is about 0.94 units: within the half width of 1, but beyond the half height of 0.5
    // when the same distance is tried upwards.
    Press({270 + 90, 480});  // inside the 2-unit width
    Release({270 + 90, 480});
    Press({270, 480 - 90});  // above the 1-unit height: nothing
    Release({270, 480 - 90});
    EXPECT_EQ(g_events, (V{"wide:down", "wide:up"}));
    g_events.clear();
    // A quarter turn swaps the half extents to 0.5 across and 1 up, so the point that missed
    // before is now inside.
    o->transform().SetLocalRotation(90);
    Press({270, 480 - 90});  // now it stands upright
    Release({270, 480 - 90});
    EXPECT_EQ(g_events, (V{"wide:down", "wide:up"}));
}

TEST_F(PickingTest, APointerThatGoesDownOnUiNeverReachesTheWorld) {
    Part("part", {0, 0, 0}, true);
    Step();
    eng->input().SetUiHitTest([](Vec2 p) { return p.y < 490; });  // a control over the top half
    // 485 is below the limit of 490, so the control takes it. 495 is past the limit and 15 px
    // under the centre, still on the part.
    Press({270, 485});
    Release({270, 485});
    EXPECT_TRUE(g_events.empty());
    Press({270, 495});
    Release({270, 495});
    EXPECT_EQ(g_events, (V{"part:down", "part:up"}));
}

TEST_F(PickingTest, InactiveOrDestroyedCollidersAreSkipped) {
    auto* a = Part("a", {0, 0, 1}, true);
    Part("b", {0, 0, 2}, true);
    Step();
    a->SetActive(false);
    Press({270, 480});
    Release({270, 480});
    // Active again before it is destroyed, so the second round tests destruction and not the
    // inactive state once more.
    a->SetActive(true);
    GameObject::Destroy(a);
    Step();
    Press({270, 480});
    Release({270, 480});
    EXPECT_EQ(g_events, (V{"b:down", "b:up", "b:down", "b:up"}));
}

TEST_F(PickingTest, SecondFingerIgnoredUnlessMultiTouch) {
    auto& in = eng->input();
    // The second argument is the phase: 0 puts a finger down, 2 lifts it. Finger 1 came first, so
    // the pointer stays at its x of 100.
    in.InjectTouch(1, 0, {100, 100});
    in.InjectTouch(2, 0, {200, 200});
    Step();
    EXPECT_EQ(in.touchCount(), 1);
    EXPECT_TRUE(in.GetPointer());
    EXPECT_FLOAT_EQ(in.pointerPosition().x, 100);
    in.InjectTouch(1, 2, {100, 100});
    Step();
    EXPECT_TRUE(in.GetPointerUp());
    in.SetMultiTouch(true);
    in.InjectTouch(3, 0, {100, 100});
    in.InjectTouch(4, 0, {200, 200});
    Step();
    EXPECT_EQ(in.touchCount(), 2);
}

// Text goes only to the focused receiver.
class Field : public engine::TextReceiver {
  public:
    std::string text;
    std::vector<engine::KeyCode> keys;
    // Appends, because a long text may arrive in several calls.
    void OnTextInput(std::string_view t) override { text += t; }
    void OnTextKey(engine::KeyCode k) override { keys.push_back(k); }
};

TEST_F(PickingTest, TextReachesOnlyTheFocusedFieldInWholeCharacters) {
    auto& in = eng->input();
    Field a, b;
    // Sent while nothing has the focus. It must be dropped, not kept for later, or it would turn
    // up in a.text below.
    in.InjectText("lost");
    Step();
    in.SetTextFocus(&a);
    const std::string korean = "고양이 옷입히기 게임을 시작합니다 냥냥";  // longer than one event
    in.InjectText(korean);
    in.InjectKey(engine::KeyCode::Backspace, true);
    Step();
    EXPECT_EQ(a.text, korean);
    EXPECT_EQ(a.keys, (std::vector<engine::KeyCode>{engine::KeyCode::Backspace}));
    in.SetTextFocus(&b);
    in.InjectText("x");
    Step();
    EXPECT_EQ(b.text, "x");
    EXPECT_EQ(a.text, korean);
    {
        Field gone;
        in.SetTextFocus(&gone);
    }
    EXPECT_EQ(in.textFocus(), nullptr);  // a destroyed field drops the focus
    // Losing the focus does not hand it back to b, the field that had it before.
    in.InjectText("y");
    Step();
    EXPECT_EQ(b.text, "x");
}

TEST_F(PickingTest, BackKeyIsEscapeOrTheAndroidBackKey) {
    auto& in = eng->input();
    for (auto k : {engine::KeyCode::Escape, engine::KeyCode::AcBack}) {
        in.InjectKey(k, true);
        Step();
        EXPECT_TRUE(in.BackPressed());
        // Released inside the loop so that the second key starts with nothing held down.
        in.InjectKey(k, false);
        Step();
        EXPECT_FALSE(in.BackPressed());
    }
    EXPECT_EQ(engine::KeyFromName("Escape"), engine::KeyCode::Escape);
    EXPECT_EQ(engine::KeyFromName("no such key"), engine::KeyCode::None);
}

}  // namespace
