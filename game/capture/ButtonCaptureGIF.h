#pragma once
// The GIF button's looks: its pressed picture and the pulse that invites a tap, given again
// each time the button shows.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace game {

class ButtonCaptureGIF : public engine::Component {
  public:
    std::shared_ptr<const engine::AnimatorController> racDefault;
    engine::Sprite spritePressDefault;
    engine::Button::SpriteState spriteState;
    engine::Button* button = nullptr;
    engine::Animator* animator = nullptr;

    // The pulse the layout gives the button: a slow swell with a warm glow, looping.
    static std::shared_ptr<const engine::AnimatorController> Pulse();
    // Hands the pressed picture and the controller over now (the layout, after setting them).
    void Apply();

  protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
