#pragma once
// A frame-time readout ("16.7ms (60fps)"), shown only when the game runs with --fps.
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class FPSCheck : public engine::Component {
  public:
    engine::Text* text = nullptr;
    float deltaTime = 0;

    static std::string Format(float deltaSeconds);
    // A readout in the top-left corner of a screen canvas.
    static FPSCheck* Attach(engine::GameObject* canvas);
    // The same on a canvas of its own over everything, kept across scene changes (once).
    static FPSCheck* AttachOverlay();

  protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
};

}  // namespace game
