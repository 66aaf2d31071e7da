#pragma once
// A rectangle in the object's local space that the pointer can hit. Without an explicit size it
// takes the bounds of the object's sprite when it awakes (a sprite-less object gets 1x1).
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Component.h"

namespace engine {

class World;

class BoxCollider2D : public Component {
  public:
    BoxCollider2D() = default;
    BoxCollider2D(Vec2 size, Vec2 offset = {}) : size_(size), offset_(offset), explicit_(true) {}
    ~BoxCollider2D() override;

    Vec2 size() const { return size_; }
    Vec2 offset() const { return offset_; }
    void SetSize(Vec2 s) { size_ = s, explicit_ = true; }
    void SetOffset(Vec2 o) { offset_ = o; }
    // Takes the current sprite's bounds.
    void FitToSprite();

    bool ContainsWorldPoint(Vec2 world) const;
    RectF WorldBounds() const;  // axis-aligned

  protected:
    void Awake() override;

  private:
    Vec2 size_{1, 1};
    Vec2 offset_{};
    bool explicit_ = false;
    World* registeredIn_ = nullptr;
};

}  // namespace engine
