#pragma once
// Carries the placed record on a part object. The record itself stays a plain value, so the
// store and the thumbnails can copy it; this is what the scene finds with GetComponent.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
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

// The name a placed part object carries: "Part:<kind>:<item number>:<group>".
inline void NamePart(engine::GameObject& o, const CatParts& c) {
    o.SetName(fmt::format("Part:{}:{}:{}", c.catPartsKindSeq, c.itemNumber, c.catPartsGroup));
}

// The records of the part objects in the containers under `root`, container by container,
// leaving out parts already on their way out.
inline std::vector<const CatParts*> PartRecordsUnder(const engine::GameObject& root) {
    std::vector<const CatParts*> out;
    for (auto* container : root.children())
        for (auto* part : container->children())
            if (!part->IsDestroying()) out.push_back(CatPartsOf(part));
    return out;
}

}  // namespace game
