#pragma once
// A scroll view: its content moves under a viewport when dragged, keeps moving with inertia
// after release and never leaves the viewport's edges. The normalized position runs 0..1 on each
// axis: vertical 0 shows the bottom of the content, 1 the top; horizontal 0 the left edge.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public UiDragHandler, public UiPressHandler {
  public:
    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* rt) { content_ = rt; }
    // Default: this object's own rectangle.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* rt) { viewport_ = rt; }

    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // Share of the speed kept after one second.
    float decelerationRate = 0.135f;

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float h);

    // Moves the content the least that shows all of `target` (a rectangle inside the content)
    // in the viewport, as far as the content's edges allow; true when it is fully shown then.
    bool ScrollIntoView(const RectTransform& target);

    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // Called with the normalized position whenever the content moved.
    void AddValueChangedListener(std::function<void(Vec2)> fn) {
        listeners_.push_back(std::move(fn));
    }

    void OnUiPress(const UiPointerEvent&) override;
    void OnUiBeginDrag(const UiPointerEvent&) override;
    void OnUiDrag(const UiPointerEvent&) override;
    void OnUiEndDrag(const UiPointerEvent&) override;

  protected:
    void LateUpdate() override;

  private:
    struct Bounds {
        Vec2 min, max;
    };
    // Content and viewport in the viewport's local space.
    bool GetBounds(Bounds& content, Bounds& view) const;
    void MoveContent(Vec2 localDelta);
    // Moves the content back inside the limits; returns the correction applied.
    Vec2 Clamp();
    void Notify();
    Vec2 ScreenDeltaToLocal(Vec2 screenFrom, Vec2 screenTo) const;

    Weak<RectTransform> content_, viewport_;
    Vec2 velocity_{};
    bool dragging_ = false;
    Vec2 dragMoved_{};  // moved by drag since the last frame
    Vec2 lastNotified_{-1, -1};
    std::vector<std::function<void(Vec2)>> listeners_;
};

}  // namespace engine
