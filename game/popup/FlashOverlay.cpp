/*
 * Runs the flash as a coroutine: visible, then transparent, then inactive.
 */
#include "game/popup/FlashOverlay.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
constexpr engine::Color kFlash{1, 1, 1, 0.3f};
}

void FlashOverlay::Awake() {
    if (!image) image = gameObject().GetComponent<engine::Image>();
    if (!image) image = gameObject().AddComponent<engine::Image>();
    image->SetRaycastTarget(false);  // the screen stays usable under the flash
}

void FlashOverlay::Start() {
    // Skipped during a flash, since StartFlash may come before Start and the veil could already be
    // transparent.
    if (image && !flashing_) image->SetColor(kFlash);
}

void FlashOverlay::StartFlash(float waitSeconds) {
    if (image) image->SetColor(kFlash);
    gameObject().SetActive(true);
    // Stops the earlier run, whose final SetActive(false) would otherwise hide the new flash too
    // early.
    StopRoutine(running_);
    running_ = StartRoutine(Flash(waitSeconds));
}

engine::Routine FlashOverlay::Flash(float waitSeconds) {
    flashing_ = true;
    co_await engine::WaitForSeconds(FLASH_SECONDS);
    if (image) image->SetAlpha(0);
    co_await engine::WaitForSeconds(waitSeconds);
    flashing_ = false;
    gameObject().SetActive(false);
}

}  // namespace game
