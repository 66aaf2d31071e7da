/*
 * Keeps a rectangle in the object's local space and enters it in the world's collider list on
 * waking, where Input::Pick finds it; the destructor takes it out again. Hit tests bring the point
 * into local space, so rotated and scaled boxes work too.
 */
#include "engine/input/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace engine {

BoxCollider2D::~BoxCollider2D() {
    if (registeredIn_) std::erase(registeredIn_->colliders(), this);
}

void BoxCollider2D::Awake() {
    if (!explicit_) FitToSprite();
    // Guards against a second entry if Awake runs again.
    if (!registeredIn_) {
        registeredIn_ = &gameObject().world();
        registeredIn_->colliders().push_back(this);
    }
}

void BoxCollider2D::FitToSprite() {
    const auto* sr = gameObject().GetComponent<SpriteRenderer>();
    if (!sr || sr->sprite().Empty()) return;
    const RectF b = sr->localBounds();
    size_ = {b.w, b.h};
    offset_ = {b.x + b.w * 0.5f, b.y + b.h * 0.5f};
}

bool BoxCollider2D::ContainsWorldPoint(Vec2 world) const {
    const Vec3 local = transform().InverseTransformPoint({world.x, world.y, 0});
    // Points on the edge count as inside.
    return std::fabs(local.x - offset_.x) <= size_.x * 0.5f &&
           std::fabs(local.y - offset_.y) <= size_.y * 0.5f;
}

RectF BoxCollider2D::WorldBounds() const {
    const Transform& t = transform();
    const float hx = size_.x * 0.5f, hy = size_.y * 0.5f;
    // All four corners are needed, since rotation or a negative scale can make any of them the
    // extreme one.
    const Vec3 c[4] = {t.TransformPoint({offset_.x - hx, offset_.y - hy, 0}),
                       t.TransformPoint({offset_.x + hx, offset_.y - hy, 0}),
                       t.TransformPoint({offset_.x - hx, offset_.y + hy, 0}),
                       t.TransformPoint({offset_.x + hx, offset_.y + hy, 0})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec3& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
