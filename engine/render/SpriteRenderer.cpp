/*
 * Turns a sprite and its object's transform into one textured quad in output pixels, and measures
 * the sprite in local and world units. Drawing takes position, scale and rotation separately,
 * while the world bounds push the local rectangle's corners through the transform. An empty sprite
 * draws nothing and has no world bounds.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

RectF SpriteRenderer::localBounds() const {
    if (sprite_.Empty()) return {};
    const float w = sprite_.WorldWidth(), h = sprite_.WorldHeight();
    // The pivot lands on the local origin: a 2 by 3 sprite with pivot (0.5, 0) gives x -1, y 0, w
    // 2, h 3.
    return {-sprite_.PivotX() * w, -sprite_.PivotY() * h, w, h};
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    if (sprite_.Empty() || color_.a <= 0) return;
    const Transform& t = transform();
    const Vec3 pos = t.position();
    const Vec3 scale = t.lossyScale();
    const float ppu = ctx.view.pixelsPerUnit;
    const RectI& src = sprite_.Rect();
    DrawQuad q;
    q.texture = sprite_.GetTexture();
    q.src = src;
    q.dst.w = sprite_.WorldWidth() * std::fabs(scale.x) * ppu;
    q.dst.h = sprite_.WorldHeight() * std::fabs(scale.y) * ppu;
    if (q.dst.w <= 0 || q.dst.h <= 0) return;
    // A negative scale mirrors too, so it cancels a requested flip: flipX_ with scale.x -1 draws
    // unmirrored.
    q.flipX = flipX_ != (scale.x < 0);
    q.flipY = flipY_ != (scale.y < 0);
    // The pivot in output pixels from the quad's top-left; a flip mirrors it.
    const float px = q.flipX ? 1.0f - sprite_.PivotX() : sprite_.PivotX();
    // The pivot counts from the bottom but pixels from the top: pivot 0.25 on a 200 pixel high
    // quad lies 150 pixels down.
    const float py = q.flipY ? sprite_.PivotY() : 1.0f - sprite_.PivotY();
    q.pivotX = px * q.dst.w;
    q.pivotY = py * q.dst.h;
    const Vec2 at = ctx.view.WorldToPixel(pos.xy());
    q.dst.x = at.x - q.pivotX;
    q.dst.y = at.y - q.pivotY;
    q.angleDeg = -t.rotation();
    q.color = color_;
    q.debugName = gameObject().name();
    ctx.backend.Draw(q);
}

std::optional<RectF> SpriteRenderer::WorldBounds() const {
    if (sprite_.Empty()) return std::nullopt;
    const RectF b = localBounds();
    const Transform& t = transform();
    const Vec3 c[4] = {t.TransformPoint({b.x, b.y, 0}), t.TransformPoint({b.x + b.w, b.y, 0}),
                       t.TransformPoint({b.x, b.y + b.h, 0}),
                       t.TransformPoint({b.x + b.w, b.y + b.h, 0})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // Rotation can make any corner the outermost one, so all four are compared.
    for (const Vec3& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return RectF{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
