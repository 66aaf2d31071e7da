#pragma once
// Scales an object up on screens wider than the design, so it keeps filling the width.
#include "engine/scene/Component.h"

namespace game {

class UIResize : public engine::Component {
  public:
    // canvasWidth / (resolutionX * canvasHeight / resolutionY); 1 when the metrics are not set.
    static float AspectRatioToReference();

  protected:
    void Start() override;
};

}  // namespace game
