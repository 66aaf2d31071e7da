// The back key (Escape on desktop) on the dress-up frame and on the intro screen, and leaving
// through the exit question.
#include <fstream>
#include <sstream>

#include "ShellFixture.h"
#include "engine/core/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/popup/AlertViewController.h"
#include "game/shell/MainSceneFrame.h"
#include "game/shell/ShellScenes.h"
#include "platform/Services.h"

namespace {

// Builds the main scene's frame in the test world, then presses back and compares popups, layers
// and menu with what the player should see. The base SetUp has to come first, because the frame is
// built into the engine's world. The helpers find popups by the "GamePopup" tag and pass over
// objects already being destroyed, so a closing alert is not taken for an open one. The intro test
// loads another scene and leaves the built parts alone from then on.
class BackKeyTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        parts = game::MainSceneFrame::Build(engine->world());
        Frames(2);
    }
    bool Active(engine::GameObject* go) const { return go && go->activeSelf(); }
    // Each live alert overwrites the result, so the last one in tag order wins, and no alert gives
    // an empty string. Once one of two popups has closed only one is left, and its text tells
    // which.
    std::string TopMessage() const {
        std::string top;
        for (auto* go : engine->world().FindGameObjectsWithTag("GamePopup")) {
            auto* a = go->GetComponent<game::AlertViewController>();
            if (!go->IsDestroying() && a && a->messageLabel) top = a->messageLabel->text();
        }
        return top;
    }
    // Knows the question by its text, looked up in the current language, so the check does not
    // depend on any one translation.
    bool ExitQuestionShown() const {
        for (auto* go : engine->world().FindGameObjectsWithTag("GamePopup")) {
            if (go->IsDestroying()) continue;
            auto* a = go->GetComponent<game::AlertViewController>();
            if (a && a->messageLabel &&
                a->messageLabel->text() ==
                    engine::Localization::Instance().Get("Texts.ReallyAppClose"))
                return true;
        }
        return false;
    }
    game::MainSceneParts parts;
};

}  // namespace

TEST_F(BackKeyTest, EachPressTakesOneStepOfTheRules) {
    struct Case {
        const char* name;
        int popups;
        bool slotLayer, moreMenu;
        // What the player sees after each press: popups left, more menu, slot layer, question.
        std::vector<std::tuple<int, bool, bool, bool>> after;
    };
    // In "two popups" the first two presses take the count from 2 to 1 to 0; the third finds
    // nothing to close and raises the exit question, itself a popup, so the count is 1 again. In
    // the last case the more menu closes first and the slot layer stays, and only the second press
    // returns to the main layer.
    const Case cases[] = {
        {"two popups",
         2,
         false,
         false,
         {{1, false, false, false}, {0, false, false, false}, {1, false, false, true}}},
        {"slot layer", 0, true, false, {{0, false, false, false}, {1, false, false, true}}},
        {"more menu over slots",
         0,
         true,
         true,
         {{0, false, true, false}, {0, false, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one world: the exit question left open by the case before would
        // otherwise take the first press of the next.
        for (auto* go : engine->world().FindGameObjectsWithTag("GamePopup")) {
            engine::GameObject::Destroy(go);
        }
        // The main layer and the slot layer are never active together; the check after each press
        // relies on the same rule.
        parts.mainLayer->SetActive(!c.slotLayer);
        parts.catSlotLayer->SetActive(c.slotLayer);
        parts.popupMore->SetActive(c.moreMenu);
        for (int i = 0; i < c.popups; ++i) {
            game::AlertViewController::Show(parts.mainCanvas, "Popup " + std::to_string(i));
        }
        // Lets the destroyed popups go and the new ones settle before the first press.
        Frames(2);
        bool firstPress = true;
        for (const auto& [popups, more, slots, question] : c.after) {
            Back();
            if (c.popups == 2 && firstPress) {
                // The newest popup went first.
                EXPECT_EQ(TopMessage(), "Popup 0");
            }
            firstPress = false;
            EXPECT_EQ(VisiblePopups(), popups);
            EXPECT_EQ(Active(parts.popupMore), more);
            EXPECT_EQ(Active(parts.catSlotLayer), slots);
            EXPECT_EQ(Active(parts.mainLayer), !slots);
            EXPECT_EQ(ExitQuestionShown(), question);
        }
    }
}

TEST_F(BackKeyTest, CancelKeepsEverythingAndOkLeavesWithThePreferencesOnDisk) {
    Back();
    ASSERT_TRUE(ExitQuestionShown());
    Frames(30);
    Shot("exit_question_main");
    Tap("MainCanvas/AlertView/Panel/CancelButton");
    Frames(1);
    EXPECT_EQ(VisiblePopups(), 0);
    EXPECT_TRUE(Active(parts.mainLayer));
    EXPECT_FALSE(engine->quitRequested());

    // Changed just before leaving, so that finding the key in the file shows that the OK path
    // saved the store.
    engine::Preferences::Instance().SetInt("SettingBgm", 0);
    Back();
    Frames(30);
    Tap("MainCanvas/AlertView/Panel/OkButton");
    // The settings are written at once; the program ends about a second later.
    std::ifstream in(dir / "prefs.json");
    // Only the key's name is searched for; the stored value is not compared.
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("SettingBgm"), std::string::npos);
    // The two waits bracket the delay: no quit after 0.5 s, but a quit by 1.1 s in all.
    Seconds(0.5);
    EXPECT_FALSE(engine->quitRequested());
    Seconds(0.6);
    EXPECT_TRUE(engine->quitRequested());
    EXPECT_TRUE(platform::Services::Get().Quit().ExitRequested());
}

TEST_F(BackKeyTest, OnTheIntroScreenBackOnlyClosesPopups) {
    // The scenes must be registered before one can be loaded by name; ApplyPendingScene then makes
    // the requested switch at once.
    game::ShellScenes::Register();
    engine->world().LoadScene("IntroScene");
    engine->world().ApplyPendingScene();
    Frames(2);
    Back();
    EXPECT_EQ(VisiblePopups(), 0);  // no exit question from the back key here
    // The exit button does raise a popup, which gives the next back press something to close.
    Tap("IntroCanvas/SafeArea/ExitButton");
    Frames(20);
    EXPECT_EQ(VisiblePopups(), 1);
    Back();
    EXPECT_EQ(VisiblePopups(), 0);
    EXPECT_EQ(engine->world().activeScene(), "IntroScene");
}
