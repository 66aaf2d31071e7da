/*
 * Hides a panel by zeroing its x and y scale in Awake, then grows it back to the remembered scale
 * in a routine begun by Start.
 */
#include "game/popup/PopupContent.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Easing.h"

namespace game {

void PopupContent::Awake() {
    // Hidden from the first drawn frame; Start grows it.
    target_ = transform().localScale();
    transform().SetLocalScale({0, 0, target_.z});
    opening_ = true;
}

void PopupContent::Start() {
    StartRoutine(Grow());
}

engine::Routine PopupContent::Grow() {
    float t = 0;
    while (true) {
        const float s = engine::Evaluate(engine::Ease::OutBack, t);
        transform().SetLocalScale({target_.x * s, target_.y * s, target_.z});
        if (t >= 1) break;
        co_await engine::WaitForNextFrame();
        // The cap makes the last pass use exactly 1, even after a long frame.
        t = std::min(1.0f, t + engine::Time::deltaTime() / OPEN_SECONDS);
    }
    opening_ = false;
    // opening_ is already cleared, so the callback sees IsOpening() return false.
    if (onOpened) onOpened();
}

}  // namespace game
