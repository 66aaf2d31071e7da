#pragma once
// What SaveCatPartsWithGo walks: the display tree of a cat or a background, whose children are
// layer containers and whose grandchildren are part objects carrying a placed record.
#include <vector>

#include "game/catalog/CatParts.h"

namespace game {

class CatPartsSource {
  public:
    virtual ~CatPartsSource() = default;
    // The placed record of every grandchild: children in child order, each child's children in
    // child order; a null entry for a grandchild that carries no record.
    virtual std::vector<const CatParts*> CollectCatParts() const = 0;
};

}  // namespace game
