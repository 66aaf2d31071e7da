/*
 * Compares the display's safe area with the last one applied and moves the panel's anchors when it
 * differs. The first change is applied at once from Awake; later ones are found by Update and wait
 * for the end of the frame.
 */
#include "game/ui/SafeArea.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "platform/Services.h"

namespace game {

void CurrentScreenSize(float& width, float& height) {
    width = static_cast<float>(engine::Screen::width());
    height = static_cast<float>(engine::Screen::height());
}

platform::SafeRect CurrentSafeArea() {
    float w, h;
    CurrentScreenSize(w, h);
    return platform::Services::Get().SafeArea().GetSafeArea(static_cast<int>(w),
                                                            static_cast<int>(h));
}

void SafeArea::Awake() {
    Panel = gameObject().rectTransform();
    Refresh();
}

void SafeArea::Update() {
    if (isApply) Refresh();
}

void SafeArea::Refresh() {
    platform::SafeRect area = GetSafeArea();
    if (!(area == LastSafeArea)) ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(platform::SafeRect area) {
    // A newer area replaces one still waiting, so an outdated area cannot be applied after it.
    StopRoutine(pending_);
    if (!isApply) {
        Apply(area);
    } else {
        pending_ = StartRoutine(ApplyAtEndOfFrame(area));
    }
}

engine::Routine SafeArea::ApplyAtEndOfFrame(platform::SafeRect area) {
    co_await engine::WaitForEndOfFrame();
    Apply(area);
}

void SafeArea::Apply(platform::SafeRect area) {
    // Remembered only when really applied, so Refresh keeps seeing a difference while a change is
    // waiting.
    LastSafeArea = area;
    float w, h;
    CurrentScreenSize(w, h);
    AnchorBox a = SafeAreaAnchors(area, w, h, {useLeft, useBottom, useRight, useTop});
    if (Panel) Panel->SetAnchors({a.minX, a.minY}, {a.maxX, a.maxY});
    // From here on Update follows the display and further changes take the delayed path.
    isApply = true;
}

}  // namespace game
