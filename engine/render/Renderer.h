#pragma once
// Base of everything that draws. World renderers are sorted by sorting layer, then by the nested
// sorting groups and sorting orders, then by depth (a larger z is farther and drawn first), then
// by creation order; screen overlays are drawn afterwards, over the whole output, by sorting
// order. A renderer draws in Draw() by submitting quads to the backend.
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SortedComponent.h"

namespace engine {

// World units to output pixels (y up in the world, y down on the output).
struct RenderView {
    Vec2 center{};             // world point at the middle of the output
    float pixelsPerUnit = 96;  // output pixels per world unit
    int width = 0, height = 0;
    Vec2 WorldToPixel(Vec2 w) const {
        return {(w.x - center.x) * pixelsPerUnit + width * 0.5f,
                height * 0.5f - (w.y - center.y) * pixelsPerUnit};
    }
    Vec2 PixelToWorld(Vec2 p) const {
        return {(p.x - width * 0.5f) / pixelsPerUnit + center.x,
                (height * 0.5f - p.y) / pixelsPerUnit + center.y};
    }
};

struct RenderContext {
    RenderBackend& backend;
    RenderView view;
    // Size of the output the overlays cover (the window or the capture target), in pixels.
    int outputWidth = 0, outputHeight = 0;
};

class Renderer : public SortedComponent {
  public:
    // True for screen-space UI drawn over the camera's picture.
    virtual bool IsScreenOverlay() const { return false; }
    virtual void Draw(RenderContext& ctx) = 0;
    // Axis-aligned bounds in world units (lower-left x, y, then w, h), when it has any.
    virtual std::optional<RectF> WorldBounds() const { return std::nullopt; }
};

}  // namespace engine
