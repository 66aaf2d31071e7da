/*
 * Moves a panel between two world positions, one step per Update. ToggleBottom stores a callback
 * and clears UIInfo::isEndBottomAnim; Update then slides toward the place UIInfo::isBottomOpen
 * selects, sets the flag on arrival and runs the callback a frame later. While the flag is set,
 * Update leaves the panel where it is.
 */
#include "game/dressup/Bottom.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "game/ui/Slide.h"
#include "game/ui/UIInfo.h"

namespace game {

void Bottom::Start() {
    Init();
}

void Bottom::Init() {
    // Other methods may call this before Start. Only the first call measures the open place; a
    // later one could mistake a shifted panel for it.
    if (initialized_) return;
    initialized_ = true;
    BasicBehaviour::Init();
    if (auto* rt = gameObject().rectTransform()) openAnchored_ = rt->anchoredPosition();
    startPosition = transform().position();
    endPosition = {startPosition.x, startPosition.y - UIInfo::bottomMoveY, startPosition.z};
}

void Bottom::RefreshPlaces() {
    auto* rt = gameObject().rectTransform();
    const engine::Transform* parent = transform().parent();
    if (!rt || !parent) return;
    const engine::Vec2 a = rt->anchoredPosition();
    const engine::Vec3 local = transform().localPosition();
    // Removes the current shift, even in mid-slide: with an open anchored y of 0 and a present one
    // of -100, a local y of -100 becomes -100 + 0 + 100 = 0.
    startPosition = parent->TransformPoint(
        {local.x + openAnchored_.x - a.x, local.y + openAnchored_.y - a.y, local.z});
    endPosition = {startPosition.x, startPosition.y - UIInfo::bottomMoveY, startPosition.z};
}

void Bottom::ToggleBottom(EndBottomAnim callback) {
    Init();
    endBottomAnim = std::move(callback);
    UIInfo::isEndBottomAnim = false;
}

void Bottom::FullScreenBottom() {
    Init();
    RefreshPlaces();
    PlaceAt(endPosition);
}

void Bottom::Relayout() {
    if (!initialized_) return;  // Init reads the distances when the panel starts
    RefreshPlaces();
    // A slide in progress ends on its new place; Update then reports its end as usual.
    PlaceAt(UIInfo::isBottomOpen ? startPosition : endPosition);
}

// Through the panel's rectangle, so a later layout pass keeps it where the slide put it.
void Bottom::PlaceAt(engine::Vec3 world) {
    auto* rt = gameObject().rectTransform();
    const engine::Transform* parent = transform().parent();
    if (!rt || !parent) {
        transform().SetPosition(world);
        return;
    }
    const engine::Vec3 local = parent->InverseTransformPoint(world);
    const engine::Vec3 now = transform().localPosition();
    const engine::Vec2 anchored = rt->anchoredPosition();
    rt->SetAnchoredPosition({anchored.x + (local.x - now.x), anchored.y + (local.y - now.y)});
}

void Bottom::Update() {
    const bool open = UIInfo::isBottomOpen;
    if (UIInfo::isEndBottomAnim) {
        if (endBottomAnim) {
            // Emptied before the call, so a callback that starts another slide through
            // ToggleBottom keeps its new callback.
            auto callback = std::move(endBottomAnim);
            endBottomAnim = nullptr;
            callback();
        }
        return;
    }
    RefreshPlaces();
    const float speed = UIInfo::GetCanvasSpeed(UIInfo::bottomOpenSpeed);
    const auto step =
        Slide(transform().position(), open ? startPosition : endPosition, speed, open);
    PlaceAt(step.position);
    if (step.arrived) UIInfo::isEndBottomAnim = true;
}

}  // namespace game
