#pragma once
// Scales a sprite to cover the camera's view whatever the screen's shape (a full-screen
// background), following size changes every frame.
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class SpriteStretch : public engine::Component {
  public:
    bool isApply = false;
    int lastWidth = 0, lastHeight = 0;
    float lastSpriteWidth = 0, lastSpriteHeight = 0;
    engine::Sprite lastSprite;
    engine::SpriteRenderer* sr = nullptr;

    void Refresh();
    void Apply();

    // The scale that makes a sprite of the given world size cover a view of orthographic size
    // `ortho` and aspect `aspect` (width / height).
    static float CoverScale(float ortho, float aspect, float spriteWidth, float spriteHeight);

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game
