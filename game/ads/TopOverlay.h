#pragma once
// On a top-level overlay: while it is on screen the app-open advert stays away.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

class AdsManager;

class TopOverlay : public engine::Component {
  public:
    engine::Weak<AdsManager> adsManager;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
