/*
 * Runs a button's repeating shake and, separately, a graphic's pressed colour. Update starts one
 * Shake routine whenever none is running, and the routine waits, wiggles and clears the flag so
 * that the next Update starts another. The flag therefore covers the wait as well as the wiggle.
 */
#include "game/ui/ButtonCf.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace game {

void ButtonCf::Update() {
    if (isShake) return;
    isShake = true;
    // Taken afresh for each round, as every wiggle is measured from it and both the end and a
    // disable return to it.
    restRotation_ = transform().localRotation();
    StartRoutine(Shake());
}

engine::Routine ButtonCf::Shake() {
    co_await engine::WaitForSeconds(WAIT_SECONDS);
    // Random offsets that shrink to nothing over the shake.
    float t = 0;
    while (t < SHAKE_SECONDS) {
        // The swing fades in a straight line: 0.25 seconds in, half is left, so the offset lies
        // within 20 degrees either way.
        const float left = 1 - t / SHAKE_SECONDS;
        const float offset = (engine::Random::Range(-1.0f, 1.0f)) * SHAKE_DEGREES * left;
        transform().SetLocalRotation(restRotation_ + offset);
        co_await engine::WaitForNextFrame();
        t += engine::Time::deltaTime();
    }
    transform().SetLocalRotation(restRotation_);
    OnCompleteShake();
}

void ButtonCf::OnCompleteShake() {
    isShake = false;
}

void ButtonCf::OnDisable() {
    // Routines stop with the object; the next showing waits the full five seconds again.
    if (isShake) transform().SetLocalRotation(restRotation_);
    // Without this reset Update would take the stopped routine for a running one and never start
    // another.
    isShake = false;
}

void TransitionColorTint::Start() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<engine::Graphic>();
    if (targetGraphic) targetGraphic->SetColor(normalColor);
}

void TransitionColorTint::OnUiPress(const engine::UiPointerEvent&) {
    if (targetGraphic) targetGraphic->SetColor(pressedColor);
}

void TransitionColorTint::OnUiRelease(const engine::UiPointerEvent&) {
    if (targetGraphic) targetGraphic->SetColor(normalColor);
}

}  // namespace game
