/*
 * Scrolls a content rectangle under a viewport by changing the content's anchored position.
 * Measuring and limiting happen in the viewport's local space: GetBounds supplies both boxes,
 * MoveContent shifts the content, Clamp pulls it back to the edges and Notify reports the result.
 * Drag events move the content at once and add up the distance in dragMoved_, which LateUpdate
 * turns into a velocity and, after release, into coasting. Moves made from code run the canvas
 * layout first and cancel coasting.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return gameObject().rectTransform();
}

// Takes the content's corners through world space into the viewport's space and boxes them, so
// scale or rotation between the two is accounted for. Returns false when there is no content or
// viewport to measure.
bool ScrollRect::GetBounds(Bounds& content, Bounds& view) const {
    RectTransform* c = content_.Get();
    RectTransform* v = viewport();
    if (!c || !v) return false;
    const RectF vr = v->rect();
    view = {{vr.x, vr.y}, {vr.x + vr.w, vr.y + vr.h}};
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    // Starts inside out, so the first corner replaces both limits.
    content = {{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const Vec3& w : corners) {
        const Vec3 l = v->transform().InverseTransformPoint(w);
        content.min = {std::min(content.min.x, l.x), std::min(content.min.y, l.y)};
        content.max = {std::max(content.max.x, l.x), std::max(content.max.y, l.y)};
    }
    return true;
}

Vec2 ScrollRect::normalizedPosition() const {
    Bounds c, v;
    if (!GetBounds(c, v)) return {};
    auto axis = [](float cmin, float cmax, float vmin, float vmax) {
        // The hidden length is what can be scrolled. Content from -300 to 100 in a view from -100
        // to 100 hides 200, and (-100 + 300) / 200 = 1 is the top.
        const float hidden = (cmax - cmin) - (vmax - vmin);
        // Content that fits has nothing to divide by, so the answer is one of the two ends.
        if (hidden <= 0.001f) return vmin > cmin + 0.001f ? 1.0f : 0.0f;
        return std::clamp((vmin - cmin) / hidden, 0.0f, 1.0f);
    };
    return {axis(c.min.x, c.max.x, v.min.x, v.max.x), axis(c.min.y, c.max.y, v.min.y, v.max.y)};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    // The content's size may come from a layout that has not run yet this frame.
    if (Canvas* cv = gameObject().GetComponentInParent<Canvas>()) cv->UpdateLayout();
    Bounds c, v;
    if (!GetBounds(c, v)) return;
    Vec2 delta{};
    const float hiddenX = (c.max.x - c.min.x) - (v.max.x - v.min.x);
    const float hiddenY = (c.max.y - c.min.y) - (v.max.y - v.min.y);
    // The formula of normalizedPosition solved for the content's low edge: with the view starting
    // at 0, 200 hidden and p = 0.25, that edge belongs at -50. An axis with nothing hidden is left
    // to Clamp.
    if (hiddenX > 0) delta.x = (v.min.x - std::clamp(p.x, 0.0f, 1.0f) * hiddenX) - c.min.x;
    if (hiddenY > 0) delta.y = (v.min.y - std::clamp(p.y, 0.0f, 1.0f) * hiddenY) - c.min.y;
    MoveContent(delta);
    Clamp();
    velocity_ = {};
    Notify();
}

// Passes the other axis back at its present value, since both are set together.
void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, normalizedPosition().y});
}

bool ScrollRect::ScrollIntoView(const RectTransform& target) {
    if (Canvas* cv = gameObject().GetComponentInParent<Canvas>()) cv->UpdateLayout();
    RectTransform* v = viewport();
    if (!v || !content_.Get()) return false;
    // Measured through a lambda because the target moves with the content and is needed before and
    // after the move.
    auto targetBounds = [&] {
        Vec3 corners[4];
        target.GetWorldCorners(corners);
        Bounds t{{1e30f, 1e30f}, {-1e30f, -1e30f}};
        for (const Vec3& w : corners) {
            const Vec3 l = v->transform().InverseTransformPoint(w);
            t.min = {std::min(t.min.x, l.x), std::min(t.min.y, l.y)};
            t.max = {std::max(t.max.x, l.x), std::max(t.max.y, l.y)};
        }
        return t;
    };
    const RectF vr = v->rect();
    const Bounds view{{vr.x, vr.y}, {vr.x + vr.w, vr.y + vr.h}};
    auto axis = [](float tmin, float tmax, float vmin, float vmax) {
        // A target at 120..160 in a view of 0..100 moves by -60. The low edge is tested first, so
        // a target sticking out at both ends is lined up by its low edge.
        if (tmin < vmin) return vmin - tmin;
        if (tmax > vmax) return vmax - tmax;
        return 0.0f;
    };
    const Bounds t = targetBounds();
    Vec2 d{};
    if (horizontal) d.x = axis(t.min.x, t.max.x, view.min.x, view.max.x);
    if (vertical) d.y = axis(t.min.y, t.max.y, view.min.y, view.max.y);
    MoveContent(d);
    Clamp();
    velocity_ = {};
    Notify();
    // Clamp may have taken back part of the move, and a disabled axis was not moved, so the result
    // is measured again with half a unit of tolerance.
    const Bounds after = targetBounds();
    constexpr float eps = 0.5f;
    return after.min.x >= view.min.x - eps && after.max.x <= view.max.x + eps &&
           after.min.y >= view.min.y - eps && after.max.y <= view.max.y + eps;
}

void ScrollRect::MoveContent(Vec2 d) {
    RectTransform* c = content_.Get();
    RectTransform* v = viewport();
    if (!c || !v || (d.x == 0 && d.y == 0)) return;
    // Viewport-local movement into the content's parent space.
    const Vec3 w0 = v->transform().TransformPoint({0, 0, 0});
    // Converting two points and subtracting cancels the translation, leaving only the scale and
    // rotation between the spaces.
    const Vec3 w1 = v->transform().TransformPoint({d.x, d.y, 0});
    Vec2 pd = d;
    if (Transform* parent = c->transform().parent()) {
        const Vec3 p0 = parent->InverseTransformPoint(w0);
        const Vec3 p1 = parent->InverseTransformPoint(w1);
        pd = {p1.x - p0.x, p1.y - p0.y};
    }
    c->SetAnchoredPosition(c->anchoredPosition() + pd);
}

Vec2 ScrollRect::Clamp() {
    Bounds c, v;
    if (!GetBounds(c, v)) return {};
    Vec2 fix{};
    auto axis = [](float cmin, float cmax, float vmin, float vmax, bool pinHigh) {
        // Tested first, because content smaller than the view would otherwise be judged by edges
        // that cannot both be met. Vertical content at 0..50 in a view of 0..100 is moved up by
        // 50.
        if (cmax - cmin <= vmax - vmin) return pinHigh ? vmax - cmax : vmin - cmin;
        if (cmin > vmin) return vmin - cmin;
        if (cmax < vmax) return vmax - cmax;
        return 0.0f;
    };
    // Content smaller than the view sits at the top (vertical) or the left (horizontal).
    if (horizontal) fix.x = axis(c.min.x, c.max.x, v.min.x, v.max.x, false);
    if (vertical) fix.y = axis(c.min.y, c.max.y, v.min.y, v.max.y, true);
    // Rounding remnants must not count as a correction, since LateUpdate stops an axis when its
    // correction is not zero.
    if (std::abs(fix.x) < 0.001f) fix.x = 0;
    if (std::abs(fix.y) < 0.001f) fix.y = 0;
    MoveContent(fix);
    return fix;
}

Vec2 ScrollRect::ScreenDeltaToLocal(Vec2 from, Vec2 to) const {
    const Canvas* cv = gameObject().GetComponentInParent<Canvas>();
    RectTransform* v = viewport();
    if (!cv || !v) return {};
    const Vec2 a = cv->ScreenToWorld(from), b = cv->ScreenToWorld(to);
    const Vec3 la = v->transform().InverseTransformPoint({a.x, a.y, 0});
    const Vec3 lb = v->transform().InverseTransformPoint({b.x, b.y, 0});
    return {lb.x - la.x, lb.y - la.y};
}

// A press alone is enough to catch coasting content, even if no drag follows.
void ScrollRect::OnUiPress(const UiPointerEvent&) {
    velocity_ = {};
}

void ScrollRect::OnUiBeginDrag(const UiPointerEvent&) {
    dragging_ = true;
    velocity_ = {};
    dragMoved_ = {};
}

void ScrollRect::OnUiDrag(const UiPointerEvent& e) {
    Vec2 d = ScreenDeltaToLocal(e.screen - e.delta, e.screen);
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    MoveContent(d);
    const Vec2 fix = Clamp();
    // Counting the correction makes pushing against an edge no movement: 30 dragged and -30
    // corrected add 0, so no speed builds up there.
    dragMoved_ = dragMoved_ + d + fix;
    Notify();
}

void ScrollRect::OnUiEndDrag(const UiPointerEvent&) {
    // The velocity is kept, as LateUpdate coasts on from it.
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    // The drag branch divides by dt.
    if (dt <= 0) return;
    if (dragging_) {
        // Speed follows the finger, smoothed over a few frames.
        const Vec2 now = dragMoved_ * (1.0f / dt);
        const float k = std::min(1.0f, dt * 10);
        // At dt = 0.02, k is 0.2, so a speed of 500 after rest shows as 100 in the first frame.
        // Holding still feeds in zeros and brings the speed down again.
        velocity_ = velocity_ + (now - velocity_) * k;
        dragMoved_ = {};
        return;
    }
    if (!inertia || (velocity_.x == 0 && velocity_.y == 0)) return;
    // The exponent makes the slowdown independent of the frame rate: two half-second steps keep
    // the same share as one full second.
    const float keep = std::pow(decelerationRate, dt);
    velocity_ = velocity_ * keep;
    // Decay alone would not reach zero, so speeds below 1 unit per second are cut off.
    if (std::abs(velocity_.x) < 1) velocity_.x = 0;
    if (std::abs(velocity_.y) < 1) velocity_.y = 0;
    MoveContent(velocity_ * dt);
    const Vec2 fix = Clamp();
    // Reaching an edge ends the motion on that axis only.
    if (fix.x != 0) velocity_.x = 0;
    if (fix.y != 0) velocity_.y = 0;
    Notify();
}

void ScrollRect::Notify() {
    const Vec2 p = normalizedPosition();
    if (p == lastNotified_) return;
    // Stored before the calls, so a listener that sets the same position again does not start
    // another round. The initial (-1, -1) lies outside 0..1, which lets the first report through.
    lastNotified_ = p;
    for (auto& fn : listeners_) fn(p);
}

}  // namespace engine
