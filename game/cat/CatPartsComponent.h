#pragma once
// Carries the placed record on a part object. The record itself stays a plain value, so the
// store and the thumbnails can copy it; this is what the scene finds with GetComponent.
#include "engine/scene/Component.h"
#include "game/cat/CatParts.h"

namespace game {

class CatPartsComponent : public engine::Component {
  public:
    CatParts catParts;
};

// The record on an object, or null when it carries none.
inline CatParts* CatPartsOf(const engine::GameObject* o) {
    auto* c = o ? o->GetComponent<CatPartsComponent>() : nullptr;
    return c ? &c->catParts : nullptr;
}

}  // namespace game
