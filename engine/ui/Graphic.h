#pragma once
// Base of everything a canvas draws: a colour, whether it catches the pointer, and its drawing.
// Graphics are drawn by their canvas in hierarchy order (a later sibling on top); they are not
// world renderers themselves.
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class RectTransform;

// What a canvas hands its graphics while it draws: the backend and the mapping from the
// canvas's world space to output pixels.
struct UiPainter {
    RenderBackend& backend;
    std::function<Vec2(Vec3)> toPixel;
    float pixelsPerUnit = 1;  // output pixels per canvas unit
    float alpha = 1;          // multiplied into every colour
    bool clipped = false;
    RectI clip;  // output pixels

    // The rectangle (corners lower-left, upper-left, upper-right, lower-right in world space)
    // as a quad, rotation included. src w == 0: the whole texture.
    void DrawRect(const Vec3 corners[4], const TextureHandle& texture, RectI src, Color color,
                  bool flipY = false, const char* debugName = nullptr) const;
};

class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    void SetAlpha(float a) { color_.a = a; }
    // A multiplier on top of the colour (a button's colour tint uses it).
    Color tint() const { return tint_; }
    void SetTint(Color t) { tint_ = t; }
    Color drawColor() const {
        return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
    }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;  // the nearest canvas above (or on) this object

    // Is the screen point inside this graphic (the canvas already checked masks)?
    virtual bool ContainsScreenPoint(Vec2 screen) const;
    virtual void Draw(UiPainter& painter) = 0;

    // Preferred size for layout, in canvas units; negative: none.
    virtual float PreferredWidth() const { return -1; }
    virtual float PreferredHeight() const { return -1; }

  protected:
    void Awake() override;

  private:
    // The canvas above, looked up once per frame.
    mutable Weak<Canvas> canvas_;
    mutable std::uint64_t canvasFrame_ = ~0ull;
    Color color_{1, 1, 1, 1};
    Color tint_{1, 1, 1, 1};
    bool raycastTarget_ = true;
};

// Clips the drawing and the pointer hits of its descendants to its own rectangle.
class RectMask : public Component {};

}  // namespace engine
