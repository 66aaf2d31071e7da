/*
 * Builds a sprite from a texture and a rectangle, replacing unusable numbers with defaults, and
 * converts its pixel size to world units. The constructor leaves pixelsPerUnit_ finite and above
 * zero, which the divisions rely on: 50 pixels at 100 per unit give 0.5.
 */
#include "engine/render/Sprite.h"

#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

Sprite::Sprite(TextureHandle texture, RectI rect, float pivotX, float pivotY, float pixelsPerUnit,
               std::string name)
    : texture_(std::move(texture)),
      rect_(rect),
      pivotX_(std::isfinite(pivotX) ? pivotX : 0.5f),
      pivotY_(std::isfinite(pivotY) ? pivotY : 0.5f),
      pixelsPerUnit_(std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0 ? pixelsPerUnit
                                                                       : kDefaultPixelsPerUnit),
      name_(std::move(name)) {
    if (texture_ && rect_.w <= 0) rect_ = RectI{0, 0, texture_->Width(), texture_->Height()};
}

float Sprite::WorldWidth() const {
    return Empty() ? 0.0f : rect_.w / pixelsPerUnit_;
}
float Sprite::WorldHeight() const {
    return Empty() ? 0.0f : rect_.h / pixelsPerUnit_;
}

}  // namespace engine
