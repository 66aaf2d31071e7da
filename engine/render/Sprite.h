#pragma once
// A part of a texture drawn as one picture in the world. The pivot is normalized within the
// rectangle with y up: (0, 0) bottom-left, (0.5, 0.5) the centre (default), (1, 1) top-right.
// 100 pixels make one world unit unless the sprite says otherwise.
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

class Sprite {
  public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    Sprite() = default;
    // rect w == 0: the whole texture.
    Sprite(TextureHandle texture, RectI rect, float pivotX = 0.5f, float pivotY = 0.5f,
           float pixelsPerUnit = kDefaultPixelsPerUnit, std::string name = {});

    // No picture (missing, broken, or a name not in an atlas): draws nothing, size 0.
    bool Empty() const { return !texture_ || rect_.w <= 0 || rect_.h <= 0; }
    explicit operator bool() const { return !Empty(); }

    const TextureHandle& GetTexture() const { return texture_; }
    const RectI& Rect() const { return rect_; }
    float PivotX() const { return pivotX_; }
    float PivotY() const { return pivotY_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    const std::string& Name() const { return name_; }

    // Size in world units (pixels / pixels per unit).
    float WorldWidth() const;
    float WorldHeight() const;
    // The pivot in pixels from the rectangle's top-left (y down), as DrawQuad wants it.
    float PivotPixelsX() const { return pivotX_ * static_cast<float>(rect_.w); }
    float PivotPixelsY() const { return (1.0f - pivotY_) * static_cast<float>(rect_.h); }

    bool operator==(const Sprite& o) const {
        return texture_ == o.texture_ && rect_ == o.rect_ && pivotX_ == o.pivotX_ &&
               pivotY_ == o.pivotY_ && pixelsPerUnit_ == o.pixelsPerUnit_;
    }

  private:
    TextureHandle texture_;
    RectI rect_;
    float pivotX_ = 0.5f, pivotY_ = 0.5f;
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;
    std::string name_;
};

}  // namespace engine
