#pragma once
// Draws a sprite at its object's transform (the sprite's pivot sits on the object's position),
// tinted by a colour with alpha.
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : sprite_(std::move(sprite)) {}

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void SetFlipX(bool f) { flipX_ = f; }
    void SetFlipY(bool f) { flipY_ = f; }
    // Bounds in the object's local space (lower-left x, y, then w, h); empty sprite: 0 size.
    RectF localBounds() const;

    void Draw(RenderContext& ctx) override;
    std::optional<RectF> WorldBounds() const override;

  private:
    Sprite sprite_;
    Color color_{};
    bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
