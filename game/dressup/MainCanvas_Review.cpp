// The review prompt of the dress-up screen's start and the store's in-app review flow.
#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "game/dressup/MainCanvas.h"
#include "game/popup/AlertViewController.h"
#include "platform/Services.h"

namespace game {

// The stored count is read before it is raised, so the prompt comes on the second, fifth and tenth
// counted start, when 1, 4 and 9 are read. Once isWriteReview is 1 the method returns early and
// the count stops as well.
void MainCanvas::CheckReviewPrompt() {
    auto& prefs = engine::Preferences::Instance();
    const int count = prefs.GetInt("AppOpenCount", 0);
    if (prefs.GetInt("isWriteReview", 0) == 1) return;
    // The cap keeps the count from growing without end: after 9 it stores 10, and 10 matches none
    // of the prompting values.
    prefs.SetInt("AppOpenCount", std::min(10, count + 1));
    if (count != 1 && count != 4 && count != 9) return;
    // The tenth start marks the review as done before the player answers, so Cancel there ends the
    // prompts too. Cancel on the earlier two leaves the flag unset.
    if (count == 9) prefs.SetInt("isWriteReview", 1);
    auto& loc = engine::Localization::Instance();
    AlertViewOptions options;
    options.cancelButtonTitle = loc.Get("Texts.Cancel");
    options.cancelButtonDelegate = [] {};
    options.okButtonTitle = loc.Get("Texts.Ok");
    engine::Weak<MainCanvas> self(this);
    // The flag is set before the flow starts, so a flow that fails does not bring the prompt back.
    // The weak reference lets the answer arrive after the screen is gone.
    options.okButtonDelegate = [self] {
        engine::Preferences::Instance().SetInt("isWriteReview", 1);
        if (MainCanvas* m = self.Get()) m->StartRoutine(m->ICheckReview());
    };
    AlertViewController::Show(&gameObject(), loc.Get("Texts.RequestReviewGooglePlay"), options);
}

namespace {
// State shared by the routine and the store's callbacks. Each callback holds its own shared_ptr,
// so one that arrives after the routine has ended still writes to live memory.
struct ReviewFlow {
    bool requested = false, launched = false;
    bool hasInfo = false;
    platform::ReviewInfo info;
    platform::ReviewErrorCode error = platform::ReviewErrorCode::NoError;
};
}  // namespace

engine::Routine MainCanvas::ICheckReview() {
    auto& review = platform::Services::Get().Review();
    auto flow = std::make_shared<ReviewFlow>();
    review.RequestReviewFlow(
        [flow](std::optional<platform::ReviewInfo> info, platform::ReviewErrorCode error) {
            flow->hasInfo = info.has_value();
            if (info) flow->info = *info;
            flow->error = error;
            // Set last, because the wait below ends on this flag and the code after it reads the
            // info and the error.
            flow->requested = true;
        });
    // The waits see the state through a plain pointer: g++ 12 destroys a co_await operand's
    // captured shared_ptr once too often; the frame's own `flow` keeps it alive.
    const ReviewFlow* state = flow.get();
    co_await engine::WaitUntil([state] { return state->requested; });
    // An error or an absent info ends the routine quietly, with no message to the player.
    if (flow->error != platform::ReviewErrorCode::NoError || !flow->hasInfo) co_return;
    // The callback carries no result: launched says that the flow has finished, not whether a
    // review was written.
    review.LaunchReviewFlow(flow->info, [flow] { flow->launched = true; });
    co_await engine::WaitUntil([state] { return state->launched; });
}

}  // namespace game
