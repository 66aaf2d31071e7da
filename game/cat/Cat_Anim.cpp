// The cat's slide with the bottom panel.
#include "engine/scene/GameObject.h"
#include "game/cat/Cat.h"
#include "game/ui/Slide.h"
#include "game/ui/UIInfo.h"

namespace game {

// Clearing the flag is what makes Update slide the cat. A call made during a slide replaces the
// callback still waiting.
void Cat::ToggleCat(EndCatAnim callback) {
    endCatAnim = std::move(callback);
    UIInfo::isEndCatAnim = false;
}

void Cat::Update() {
    SettlePick(false);
    CheckMovingPartGone();
    if (UIInfo::isEndCatAnim) {
        if (endCatAnim) {
            // Taken out before the call, so a callback that calls ToggleCat again keeps its new
            // callback.
            auto callback = std::move(endCatAnim);
            endCatAnim = nullptr;
            callback();
        }
        return;
    }
    const bool open = UIInfo::isBottomOpen;
    const float v = SlideSpeed(UIInfo::GetCanvasSpeed(UIInfo::bottomOpenSpeed), UIInfo::catMoveY,
                               UIInfo::bottomMoveY);
    const auto step = Slide(transform().position(), open ? startPosition : endPosition, v, open);
    transform().SetPosition(step.position);
    // The callback runs on a later Update, after the pivot below has followed this last step.
    if (step.arrived) UIInfo::isEndCatAnim = true;
    // The head's pivot follows the cat.
    moveCatPartsAnim(startPosition.y - step.position.y);
}

}  // namespace game
