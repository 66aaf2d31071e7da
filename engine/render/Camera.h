#pragma once
// Orthographic camera looking along +z. Screen points are output pixels with the origin at the
// top-left and y down; world y is up. The visible height is 2 * orthographicSize world units.
#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
  public:
    // The enabled camera tagged "MainCamera", else the first enabled camera; may be null.
    static Camera* main();

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s) { orthographicSize_ = s; }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    // Width / height of the screen this camera shows.
    float aspect() const;

    // A screen point turned into a world point at a given world depth (the depth changes
    // nothing in x, y for an orthographic camera, it is only carried into the result).
    Vec3 ScreenToWorldPoint(Vec2 screen, float worldZ = 0) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // The mapping for an output of any size (the same world height fills the output height).
    RenderView ViewFor(int width, int height) const;
    RenderView ScreenView() const;

    // Draws the world as this camera sees it into `target` (any size; screen overlays excluded).
    void Render(const RenderTargetHandle& target);
    // Render() into a new target and read it back.
    PixelImage RenderToImage(int width, int height);

  private:
    float orthographicSize_ = 5;
    Color background_{0, 0, 0, 1};
};

}  // namespace engine
