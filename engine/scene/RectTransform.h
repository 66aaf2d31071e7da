#pragma once
// Rectangle layout for UI objects: anchors in the parent's rectangle (0..1), a pivot (0..1),
// an anchored position and a size delta, in the parent's units (y up). Setting any of these
// places the object's Transform (x, y; z is left alone) and re-lays out child rectangles.
// An object whose parent has no RectTransform is laid out against an empty rectangle at the
// parent's origin, so its anchored position is its local position.
#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform : public Component {
  public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Edges relative to the anchors: offsetMin is the lower-left corner, offsetMax the upper-right.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Stretches over the whole parent rectangle (anchors 0..1, offsets 0).
    void Stretch();

    // The rectangle in this object's local space: x, y is the lower-left corner (minus the pivot).
    RectF rect() const;
    Vec2 size() const;
    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vec3 out[4]) const;

    // Re-applies the layout (after the parent changed, or the parent's rectangle did).
    void Apply();

  protected:
    void Awake() override { Apply(); }

  private:
    RectF ParentRect() const;
    void ApplyChildren();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    Vec2 size_{100, 100};
};

}  // namespace engine
