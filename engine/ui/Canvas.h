#pragma once
// The root of a UI tree. A screen-space canvas is drawn over the camera's picture; its rectangle
// is the screen in canvas units, scaled from a reference resolution (1080x1920 by default).
// A world-space canvas is placed in the world like a sprite (its transform, sorting layer and
// order) and draws its tree where it stands.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Graphic;
class RectTransform;

class Canvas : public Renderer {
  public:
    enum class Mode { ScreenSpace, WorldSpace };

    explicit Canvas(Mode mode = Mode::ScreenSpace) : mode_(mode) {}
    Mode mode() const { return mode_; }

    // Screen-space scaling: the canvas scale blends between fitting the reference width (match 0)
    // and the reference height (match 1), geometrically.
    Vec2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 r) { reference_ = r; }
    float match() const { return match_; }
    void SetMatch(float m) { match_ = m; }
    // Draw order among screen-space canvases (larger on top).
    int overlayOrder() const { return sortingOrder(); }

    // Screen pixels per canvas unit, and the canvas size in canvas units (the game's metrics).
    float scaleFactor() const { return scale_; }
    Vec2 size() const;

    // Places a screen-space canvas for the given screen (called every frame with the output).
    void FitScreen(int width, int height);
    // Runs every layout group and size fitter of the tree now.
    void UpdateLayout();

    // Screen pixel (origin top-left) of a point of this canvas's world space, and back.
    Vec2 WorldToScreen(Vec3 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    // A UI object's rectangle on the screen (axis-aligned bounds, pixels, origin top-left).
    RectF ScreenRect(const RectTransform& rt) const;

    // Raycast-target graphics under the point, top-most first (masks respected).
    std::vector<Graphic*> Raycast(Vec2 screen) const;

    bool IsScreenOverlay() const override { return mode_ == Mode::ScreenSpace; }
    void Draw(RenderContext& ctx) override;
    std::optional<RectF> WorldBounds() const override;

    // Every enabled canvas of the running world, in no particular order.
    static const std::vector<Canvas*>& All();
    // The last output size screen-space canvases were fitted to.
    static Vec2 ScreenSize();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    Mode mode_;
    Vec2 reference_{1080, 1920};
    float match_ = 0.5f;
    float scale_ = 1;
    RenderView lastView_{};
    bool hasView_ = false;
};

}  // namespace engine
