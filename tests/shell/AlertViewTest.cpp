// The alert as the player meets it: buttons shown, labels, taps and the order of close and
// callback.
#include <algorithm>

#include "ShellFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/popup/AlertViewController.h"
#include "game/popup/PushButton.h"

using game::AlertViewController;
using game::AlertViewOptions;

namespace {

bool Shown(engine::GameObject* go) {
    return go && go->activeInHierarchy();
}

std::string LabelOf(engine::GameObject* button) {
    auto* label = button ? button->FindChild("Label") : nullptr;
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

}  // namespace

TEST_F(ShellTest, AlertWithoutOptionsHasExactlyOneOkButton) {
    auto* canvas = MakeCanvas();
    ASSERT_TRUE(AlertViewController::Show(canvas, "Saved!"));
    // The panel reaches its full size within 20 frames (see the overshoot test), so 30 leave a
    // margin before the tap.
    Frames(30);
    auto* ok = engine->world().Find("AlertView/Panel/OkButton", true);
    auto* cancel = engine->world().Find("AlertView/Panel/CancelButton", true);
    EXPECT_TRUE(Shown(ok));
    EXPECT_FALSE(Shown(cancel));
    EXPECT_EQ(LabelOf(ok), "OK");
    EXPECT_FALSE(Shown(engine->world().Find("AlertView/Panel/Title", true)));
    Shot("alert_ok_only");
    Tap("AlertView/Panel/OkButton");
    Frames(1);
    EXPECT_EQ(VisiblePopups(), 0);
}

TEST_F(ShellTest, AlertButtonsFollowTheirTitles) {
    auto* canvas = MakeCanvas();
    int cancelled = 0;
    // Only the delegate is set, not the title: a callback alone must not bring up the cancel
    // button.
    AlertViewOptions noCancelTitle;
    noCancelTitle.cancelButtonDelegate = [&] { ++cancelled; };
    noCancelTitle.okButtonTitle = "Yes";
    AlertViewController::Show(canvas, "Title", "Question?", &noCancelTitle);
    Frames(30);
    EXPECT_FALSE(Shown(Find("AlertView/Panel/CancelButton")));
    EXPECT_EQ(LabelOf(Find("AlertView/Panel/OkButton")), "Yes");
    EXPECT_TRUE(Shown(Find("AlertView/Panel/Title")));
    Tap("AlertView/Panel/OkButton");
    Frames(1);
    EXPECT_EQ(VisiblePopups(), 0);
    EXPECT_EQ(cancelled, 0);

    AlertViewOptions both;
    both.cancelButtonTitle = "No";
    both.cancelButtonDelegate = [&] { ++cancelled; };
    both.okButtonTitle = "Yes";
    AlertViewController::Show(canvas, "Delete this slot? This cannot be undone.", both);
    Frames(30);
    EXPECT_EQ(LabelOf(Find("AlertView/Panel/CancelButton")), "No");
    Shot("alert_question");
    Tap("AlertView/Panel/CancelButton");
    // The callback has already run when Tap returns; the popup count is read only after one more
    // frame.
    EXPECT_EQ(cancelled, 1);
    Frames(1);
    EXPECT_EQ(VisiblePopups(), 0);
}

TEST_F(ShellTest, AlertCallbackRunsBeforeTheAlertCloses) {
    auto* canvas = MakeCanvas();
    bool alertStillOpen = false;
    int runs = 0;
    AlertViewOptions options;
    options.okButtonTitle = "OK";
    options.okButtonDelegate = [&] {
        ++runs;
        // The count is taken inside the callback, the one moment at which the order of action and
        // closing can be seen.
        alertStillOpen = VisiblePopups() == 1;
    };
    AlertViewController::Show(canvas, "Go?", options);
    Frames(30);
    auto* ok = Find("AlertView/Panel/OkButton")->GetComponent<game::PushButton>();
    ok->Click();
    ok->Click();  // a second tap while it closes does not run the action again
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(alertStillOpen);
    Frames(1);
    EXPECT_EQ(VisiblePopups(), 0);
}

TEST_F(ShellTest, PopupsGrowInWithASlightOvershoot) {
    auto* canvas = MakeCanvas();
    AlertViewController::Show(canvas, "Hello");
    auto* panel = engine->world().Find("AlertView/Panel", true);
    // Read before any frame has run, so Show itself has to set the zero scale, not the first
    // animation step.
    EXPECT_EQ(panel->transform().localScale().x, 0);  // nothing drawn at full size first
    float peak = 0;
    for (int i = 0; i < 18; ++i) {  // 0.3 s at 60 frames a second
        Frames(1);
        // The overshoot lasts only part of the animation, so the largest scale is collected frame
        // by frame; the final scale of 1 would not reveal it.
        peak = std::max(peak, panel->transform().localScale().x);
    }
    Frames(2);
    EXPECT_GT(peak, 1.02f);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(panel->transform().localScale().y, 1);
}
