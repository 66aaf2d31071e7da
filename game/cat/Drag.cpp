#include "game/cat/Drag.h"

#include "game/cat/CatPartsComponent.h"

namespace game {

void Drag::Awake() {
    catParts = CatPartsOf(&gameObject());
}

void Drag::Start() {
    catParts = CatPartsOf(&gameObject());
}

void Drag::OnSetMouseDrag(float moveX, float moveY) {
    if (isMoving) return;
    transform().Translate({moveX, moveY, 0});
    if (catParts) {
        const auto local = transform().localPosition();
        catParts->positionX = local.x;
        catParts->positionY = local.y;
    }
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
