#pragma once
// The camera flash laid over the dress-up screen before a screenshot: a white veil that shows
// for a tenth of a second, then stays transparent until it hides.
#include "engine/render/RenderBackend.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class FlashOverlay : public engine::Component {
  public:
    static constexpr double FLASH_SECONDS = 0.1;
    engine::Color defaultColor{1, 1, 1, 1};
    float colorAlpha = 0.3f;  // kept for the layout; the flash uses its own 0.3
    engine::Image* image = nullptr;

    void StartFlash(float waitSeconds);
    bool IsFlashing() const { return flashing_; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Routine Flash(float waitSeconds);
    engine::RoutineHandle running_;
    bool flashing_ = false;
};

}  // namespace game
