/*
 * Computes a rectangle's size and local position from its anchors, pivot, anchored position and
 * size delta, then does the same for child rectangles. Each setter stores its values and calls
 * Apply(), which reads the parent's current rectangle, so layout has to run from parent to child.
 * Apply() reaches through the owner, so the setters need an attached component.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace engine {

RectF RectTransform::ParentRect() const {
    const GameObject* p = gameObject().parent();
    if (p && p->rectTransform()) return p->rectTransform()->rect();
    return {};
}

void RectTransform::Apply() {
    const RectF pr = ParentRect();
    // In a parent 400 wide with pivot 0.5, pr.x is -200, so anchors 0.25 and 0.75 lie at -100 and
    // 100. A size delta of 20 then gives width 220, and with pivot 0.5 an anchored position of 10
    // gives local x 10.
    const Vec2 amin{pr.x + anchorMin_.x * pr.w, pr.y + anchorMin_.y * pr.h};
    const Vec2 amax{pr.x + anchorMax_.x * pr.w, pr.y + anchorMax_.y * pr.h};
    const Vec2 newSize{amax.x - amin.x + sizeDelta_.x, amax.y - amin.y + sizeDelta_.y};
    const Vec2 at{amin.x + (amax.x - amin.x) * pivot_.x + anchoredPosition_.x,
                  amin.y + (amax.y - amin.y) * pivot_.y + anchoredPosition_.y};
    Transform& t = transform();
    const Vec3 lp = t.localPosition();
    if (lp.x != at.x || lp.y != at.y) t.SetLocalPosition({at.x, at.y, lp.z});
    // Must be stored before the children are laid out, as they read it through ParentRect().
    size_ = newSize;
    ApplyChildren();
}

// The descent stops at a child without a RectTransform; rectangles below it use an empty parent
// rectangle and do not depend on this size.
void RectTransform::ApplyChildren() {
    const GameObject& o = gameObject();
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (RectTransform* rt = o.child(i)->rectTransform()) rt->Apply();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    anchorMin_ = v;
    Apply();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    anchorMax_ = v;
    Apply();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}
void RectTransform::SetPivot(Vec2 v) {
    pivot_ = v;
    Apply();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    Apply();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    sizeDelta_ = v;
    Apply();
}

Vec2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x,
            anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x),
            anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // The opposite corner is read first so that it stays put. With pivot 0.5, position 0 and delta
    // 100 the offsets are -50 and 50; moving the minimum to -30 gives delta 80 and position 10,
    // and the maximum is still 50.
    const Vec2 mx = offsetMax();
    sizeDelta_ = {mx.x - v.x, mx.y - v.y};
    anchoredPosition_ = {v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y};
    Apply();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 mn = offsetMin();
    sizeDelta_ = {v.x - mn.x, v.y - mn.y};
    anchoredPosition_ = {mn.x + sizeDelta_.x * pivot_.x, mn.y + sizeDelta_.y * pivot_.y};
    Apply();
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
    Apply();
}

RectF RectTransform::rect() const {
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

Vec2 RectTransform::size() const {
    return size_;
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    const RectF r = rect();
    const Transform& t = transform();
    out[0] = t.TransformPoint({r.x, r.y, 0});
    out[1] = t.TransformPoint({r.x, r.y + r.h, 0});
    out[2] = t.TransformPoint({r.x + r.w, r.y + r.h, 0});
    out[3] = t.TransformPoint({r.x + r.w, r.y, 0});
}

}  // namespace engine
