#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiParts.h"

namespace engine {

void UiPainter::DrawRect(const Vec3 corners[4], const TextureHandle& texture, RectI src, Color c,
                         bool flipY, const char* debugName) const {
    const Vec2 ll = toPixel(corners[0]);
    const Vec2 ul = toPixel(corners[1]);
    const Vec2 ur = toPixel(corners[2]);
    const float w = std::hypot(ur.x - ul.x, ur.y - ul.y);
    const float h = std::hypot(ll.x - ul.x, ll.y - ul.y);
    if (w < 0.01f || h < 0.01f) return;
    c.a *= alpha;
    if (c.a <= 0.001f) return;
    DrawQuad q;
    q.texture = texture;
    q.src = src;
    // The quad turns about its top-left corner, which the mapping puts at `ul`.
    q.dst = RectF{ul.x, ul.y, w, h};
    q.angleDeg = std::atan2(ur.y - ul.y, ur.x - ul.x) * 180.0f / 3.14159265f;
    if (std::abs(q.angleDeg) < 0.01f && ll.y > ul.y) {
        // Upright quads land on whole pixels, so neighbouring slices leave no seams.
        const float x0 = std::round(ul.x), y0 = std::round(ul.y);
        q.dst = RectF{x0, y0, std::round(ur.x) - x0, std::round(ll.y) - y0};
        q.angleDeg = 0;
        if (q.dst.w <= 0 || q.dst.h <= 0) return;
    }
    q.pivotX = 0;
    q.pivotY = 0;
    // A mirrored mapping (negative scale) shows as a flip.
    const float cross = (ur.x - ul.x) * (ll.y - ul.y) - (ur.y - ul.y) * (ll.x - ul.x);
    q.flipY = flipY != (cross < 0);
    q.color = c;
    if (debugName) q.debugName = debugName;
    backend.Draw(q);
}

void Graphic::Awake() {
    if (!gameObject().rectTransform()) gameObject().AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
    return gameObject().rectTransform();
}

Canvas* Graphic::canvas() const {
    // Looked up once per frame: labels ask for their canvas's scale many times.
    const std::uint64_t frame = Time::frameCount();
    if (frame != canvasFrame_ || !canvas_) {
        Canvas* found = nullptr;
        for (const GameObject* o = &gameObject(); o && !found; o = o->parent())
            found = PartsOf(*o).canvas;
        canvas_ = found;
        canvasFrame_ = frame;
    }
    return canvas_.Get();
}

bool Graphic::ContainsScreenPoint(Vec2 screen) const {
    const RectTransform* rt = rectTransform();
    const Canvas* cv = canvas();
    if (!rt || !cv) return false;
    const Vec3 world = Vec3{cv->ScreenToWorld(screen).x, cv->ScreenToWorld(screen).y, 0};
    const Vec3 local = transform().InverseTransformPoint(world);
    const RectF r = rt->rect();
    return local.x >= r.x && local.x <= r.x + r.w && local.y >= r.y && local.y <= r.y + r.h;
}

}  // namespace engine
