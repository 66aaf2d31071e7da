#pragma once
// One layer of a slot thumbnail: a flat picture placed by its record, scaled to the thumbnail.
// It cannot be touched, does not animate and is never written back.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class CatParts;

class CatSlotPartsPrefab : public engine::Component {
  public:
    CatParts* catParts = nullptr;
    engine::Image* image = nullptr;

    // Size, position and picture from the record; once. The thumbnail calls it when it creates
    // the part, so a page never shows a frame of unplaced parts; Start places any part that
    // was created some other way.
    void Place();
    bool IsPlaced() const { return placed_; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Vec3 created_{};
    bool placed_ = false;
};

}  // namespace game
