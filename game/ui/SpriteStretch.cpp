/*
 * Polls the screen size and the sprite each frame and, when either differs from the cached values,
 * rescales the object evenly from the main camera's view. Refresh must store the new values before
 * it calls Apply, which reads the sprite size from them.
 */
#include "game/ui/SpriteStretch.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/ui/SafeArea.h"

namespace game {

float SpriteStretch::CoverScale(float ortho, float aspect, float spriteWidth, float spriteHeight) {
    if (spriteWidth <= 0 || spriteHeight <= 0) return 1;
    // The view is 2 * ortho high, and the larger ratio fills both axes while the other overflows.
    // Ortho 5, aspect 0.5 and a 5 x 5 sprite give max(1, 2) = 2.
    return std::max(2 * ortho * aspect / spriteWidth, 2 * ortho / spriteHeight);
}

void SpriteStretch::Awake() {
    sr = gameObject().GetComponent<engine::SpriteRenderer>();
    Refresh();
}

void SpriteStretch::Update() {
    // Also before the first application: the camera may only appear after this object.
    Refresh();
}

void SpriteStretch::Refresh() {
    float spriteWidth = 1, spriteHeight = 1;
    engine::Sprite sprite;
    if (sr && !sr->sprite().Empty()) {
        sprite = sr->sprite();
        spriteWidth = sprite.WorldWidth();
        spriteHeight = sprite.WorldHeight();
    }
    float w, h;
    CurrentScreenSize(w, h);
    const int width = static_cast<int>(w), height = static_cast<int>(h);
    // Until an Apply has found a camera, isApply is false and this shortcut is off, so each frame
    // tries again.
    if (isApply && width == lastWidth && height == lastHeight && sprite == lastSprite &&
        spriteWidth == lastSpriteWidth && spriteHeight == lastSpriteHeight) {
        return;
    }
    lastWidth = width;
    lastHeight = height;
    lastSprite = sprite;
    lastSpriteWidth = spriteWidth;
    lastSpriteHeight = spriteHeight;
    Apply();
}

void SpriteStretch::Apply() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;  // tried again on the next change
    const float scale =
        CoverScale(camera->orthographicSize(), camera->aspect(), lastSpriteWidth, lastSpriteHeight);
    transform().SetLocalScale({scale, scale, 1});
    isApply = true;
}

}  // namespace game
