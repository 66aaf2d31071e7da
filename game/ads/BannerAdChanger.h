#pragma once
// On a screen region that must sit below the banner: its rectangle's top edge moves by the
// banner's height while a banner is shown.
#include "engine/scene/Component.h"
#include "game/ads/IBannerAdHandler.h"

namespace engine {
class RectTransform;
}

namespace game {

class BannerAdChanger : public engine::Component, public IBannerAdHandler {
  public:
    engine::RectTransform* regionRect = nullptr;
    float positionY = 0;

    void SetPositionY(float y) override;

  protected:
    void Awake() override;

  private:
    void Apply();
};

}  // namespace game
