#pragma once
// An attention shake for a button: every five seconds it wiggles for half a second. Hidden, it
// stops and starts counting again from zero when shown.
#include "engine/render/RenderBackend.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace game {

class ButtonCf : public engine::Component {
  public:
    static constexpr double WAIT_SECONDS = 5.0;
    static constexpr float SHAKE_SECONDS = 0.5f;
    static constexpr float SHAKE_DEGREES = 40.0f;
    bool isShake = false;

    void OnCompleteShake();

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    engine::Routine Shake();
    float restRotation_ = 0;
};

// A pressed colour for a graphic of the layout.
class TransitionColorTint : public engine::Component, public engine::UiPressHandler {
  public:
    engine::Graphic* targetGraphic = nullptr;
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color pressedColor{1, 1, 1, 1};

    void OnUiPress(const engine::UiPointerEvent&) override;
    void OnUiRelease(const engine::UiPointerEvent&) override;

  protected:
    void Start() override;
};

}  // namespace game
