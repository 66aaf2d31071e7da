#include "game/cat/Drag.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/cat/CatPartsComponent.h"
#include "game/cat/CatPartsPrefab.h"

namespace game {

void Drag::Awake() {
    catParts = CatPartsOf(&gameObject());
}

void Drag::Start() {
    catParts = CatPartsOf(&gameObject());
}

engine::Vec3 Drag::WorldPoint(engine::Vec2 screen) const {
    const float z = transform().position().z;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {0, 0, z};
    return camera->ScreenToWorldPoint(screen, z);
}

void Drag::OnPointerDown(const engine::PointerEvent& e) {
    isDontMove = false;
    isMoving = false;
    touching_ = true;
    // The engine gives a press on a control to the control; this guards any other way in.
    const auto& input = engine::Input::Current();
    if (input.GetPointerDown() && input.IsOverUi(e.downScreen)) {
        isDontMove = true;
        return;
    }
    startPosition = WorldPoint(e.downScreen);
    // The can's picture follows the finger, so the start reports where the finger is now
    // rather than where the previous drag of this part ended.
    if (onStartMove && catParts) onStartMove(*catParts, startPosition.x, startPosition.y);
    if (onEventStartMove) onEventStartMove();
}

void Drag::OnPointerHeld(const engine::PointerEvent& e) {
    if (touching_) DragStep(e.screen);
}

void Drag::OnPointerUp(const engine::PointerEvent& e) {
    if (!touching_) return;
    touching_ = false;
    if (isDontMove) {
        // Nothing was started, so there is nothing to end.
        isMoving = false;
        return;
    }
    // The next touch starts afresh even when the end fails (the store may throw).
    struct Reset {
        bool& moving;
        ~Reset() { moving = false; }
    } reset{isMoving};
    // The lift may come with a last movement in the same frame.
    DragStep(e.screen);
    EndMove();
}

void Drag::DragStep(engine::Vec2 screen) {
    if (isDontMove) return;
    const engine::Vec3 w = WorldPoint(screen);
    if (!isMoving) {
        if (std::abs(w.x - startPosition.x) < Threshold &&
            std::abs(w.y - startPosition.y) < Threshold)
            return;
        // From here on the part follows the finger; the first step moves by nothing.
        isMoving = true;
        x = w.x;
        y = w.y;
    }
    const float dx = w.x - x;
    const float dy = w.y - y;
    x = w.x;
    y = w.y;
    if (dx != 0 || dy != 0) MoveBy(dx, dy);
    SetMove(dx, dy);
}

void Drag::MoveBy(float moveX, float moveY) {
    const engine::Vec3 before = transform().localPosition();
    transform().Translate({moveX, moveY, 0});
    const engine::Vec3 after = transform().localPosition();
    if (!catParts) return;
    auto* prefab = GetComponent<CatPartsPrefab>();
    if (prefab && prefab->FollowDrag(after - before, {moveX, moveY, 0})) {
        // While the head nods the record keeps the rest pose, which the drag has shifted.
        catParts->positionX = catParts->startPosition[0];
        catParts->positionY = catParts->startPosition[1];
    } else {
        catParts->positionX = after.x;
        catParts->positionY = after.y;
    }
}

void Drag::OnSetMouseDrag(float moveX, float moveY) {
    if (isMoving || (moveX == 0 && moveY == 0)) return;
    MoveBy(moveX, moveY);
}

void Drag::SetMove(float moveX, float moveY) {
    if (onMove && catParts) onMove(*catParts, x, y, moveX, moveY);
    if (onEventMove) onEventMove();
}

void Drag::EndMove() {
    if (onEndMove && catParts) onEndMove(*catParts, x, y);
    if (onEventEndMove) onEventEndMove();
}

}  // namespace game
