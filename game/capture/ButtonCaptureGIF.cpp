/*
 * Gives the GIF button its pressed picture and pulse controller, both on waking and each time it
 * is enabled, and again when the layout calls Apply after changing them.
 */
#include "game/capture/ButtonCaptureGIF.h"

#include "engine/scene/GameObject.h"

namespace game {

std::shared_ptr<const engine::AnimatorController> ButtonCaptureGIF::Pulse() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "GifPulse";
    c->loop = true;
    // The last two keys are equal, so the button rests from 1.2 to 2.0 before the loop swells
    // again.
    c->keys = {
        {0.0f, {1, 1, 1}, 0, {1, 1, 1, 1}},
        {0.6f, {1.12f, 1.12f, 1}, -4, {1, 0.93f, 0.86f, 1}},
        {1.2f, {1, 1, 1}, 0, {1, 1, 1, 1}},
        {2.0f, {1, 1, 1}, 0, {1, 1, 1, 1}},
    };
    return c;
}

void ButtonCaptureGIF::Awake() {
    spriteState = {};
    button = gameObject().GetComponent<engine::Button>();
    animator = gameObject().GetComponent<engine::Animator>();
    Apply();
}

void ButtonCaptureGIF::OnEnable() {
    Apply();
}

void ButtonCaptureGIF::Apply() {
    spriteState.pressed = spritePressDefault;
    if (button) button->SetSpriteState(spriteState);
    if (animator) animator->SetController(racDefault);
}

}  // namespace game
