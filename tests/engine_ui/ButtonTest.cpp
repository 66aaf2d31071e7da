/*
 * Checks how a button turns pointer input into listener calls and into the picture it shows. Input
 * is injected into the engine or sent through the fixture's tap helpers, and a Step lets a frame
 * process what was injected. Each button gets a differently named texture per state, so a test
 * reads the visible state back as a texture name. The last test puts a collider in the world
 * behind the controls to see who receives the press.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/ui/Button.h"

namespace {

using uitest::UiTest;

// Counts the presses that get past the UI to a world object.
struct PointerLog : engine::Component {
    int downs = 0;
    void OnPointerDown(const engine::PointerEvent&) override { ++downs; }
};

class ButtonTest : public UiTest {
  protected:
    // Builds a 300 x 120 button with the image's own sprite as the normal look and the other four
    // set through the sprite state.
    engine::Button* MakeButton(const char* name, engine::Vec2 pos) {
        engine::Image* img = Panel(name, nullptr, pos, {300, 120});
        img->SetSprite(Picture("normal"));
        auto* b = img->gameObject().AddComponent<engine::Button>();
        b->SetTransition(engine::Button::Transition::SpriteSwap);
        b->SetSpriteState(
            {Picture("highlighted"), Picture("pressed"), Picture("selected"), Picture("disabled")});
        return b;
    }
    // Reads the sprite in effect on the target graphic, so it tells what is displayed and not just
    // which state the button reports.
    std::string Shown(engine::Button* b) {
        return b->targetGraphic()->activeSprite().GetTexture()->Name();
    }
};

TEST_F(ButtonTest, TapRunsEveryListenerOnceInOrder) {
    auto* b = MakeButton("Ok", {0, 0});
    std::vector<int> calls;
    b->AddListener([&] { calls.push_back(1); });
    auto second = b->AddListener([&] { calls.push_back(2); });
    b->AddListener([&] { calls.push_back(3); });
    Step();
    Tap("Canvas/Ok");
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Shown(b), "normal");  // back from pressed after the release

    b->RemoveListener(second);
    Tap("Canvas/Ok");
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 1, 3}));
}

TEST_F(ButtonTest, PressShowsThePressedPictureUntilRelease) {
    auto* b = MakeButton("Ok", {0, 0});
    Step();
    // The middle of the 1080 x 1920 screen, where a button at {0, 0} is centred; it covers x 390
    // to 690 and y 900 to 1020.
    eng->input().InjectPointerDown({540, 960});
    Step();
    EXPECT_EQ(b->state(), engine::Button::State::Pressed);
    EXPECT_EQ(Shown(b), "pressed");
    // Released away from the button: no click.
    int clicks = 0;
    b->AddListener([&] { ++clicks; });
    // 1500 is 480 pixels below the button's lower edge at 1020, so the release happens outside it.
    eng->input().InjectPointerMove({540, 1500});
    Step();
    eng->input().InjectPointerUp({540, 1500});
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Shown(b), "normal");
}

TEST_F(ButtonTest, MouseOverHighlightsAndLeavingRestores) {
    auto* b = MakeButton("Ok", {0, 0});
    Step();
    eng->input().InjectPointerMove({540, 960});
    Step();
    EXPECT_EQ(Shown(b), "highlighted");
    eng->input().InjectPointerMove({100, 100});
    Step();
    EXPECT_EQ(Shown(b), "normal");
    // No Step follows: the selected picture has to appear as soon as the flag is set.
    b->SetSelected(true);
    EXPECT_EQ(Shown(b), "selected");
}

TEST_F(ButtonTest, DisabledButtonShowsItsPictureAndIgnoresTaps) {
    auto* b = MakeButton("Ok", {0, 0});
    int clicks = 0;
    b->AddListener([&] { ++clicks; });
    b->SetInteractable(false);
    Step();
    EXPECT_EQ(Shown(b), "disabled");
    Tap("Canvas/Ok");
    // A direct call takes a path without any pointer, and it must respect the disabled state too.
    b->Click();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Shown(b), "disabled");
    b->SetInteractable(true);
    EXPECT_EQ(Shown(b), "normal");
}

TEST_F(ButtonTest, ControlOverAColliderKeepsThePointerFromTheWorld) {
    // A world object under the middle of the screen, 4 x 4 world units.
    auto* thing = eng->world().Create("Thing");
    thing->AddComponent<engine::BoxCollider2D>(engine::Vec2{4, 4});
    auto* log = thing->AddComponent<PointerLog>();
    auto* b = MakeButton("Ok", {0, 0});
    int clicks = 0;
    b->AddListener([&] { ++clicks; });
    Step();
    Tap("Canvas/Ok");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log->downs, 0);
    // A raycast-target panel blocks as well; switched off, the world gets the tap.
    b->gameObject().SetActive(false);
    engine::Image* cover = Panel("Cover", nullptr, {0, 0}, {200, 200});
    Step();
    driver->TapAt({540, 960});
    EXPECT_EQ(log->downs, 0);
    // The panel stays active and visible; only its part in hit testing ends, which is enough to
    // let the same tap reach the collider.
    cover->SetRaycastTarget(false);
    driver->TapAt({540, 960});
    EXPECT_EQ(log->downs, 1);
}

}  // namespace
