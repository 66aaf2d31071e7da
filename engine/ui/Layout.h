#pragma once
// Automatic layout of UI rectangles: layout groups place their children (vertical, horizontal,
// grid), a content size fitter sizes its object to what its contents prefer, and a layout
// element states a child's own sizes. Canvases run the layout every frame before drawing.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;
class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Sizes a child states for the group it is in; negative means "not set".
class LayoutElement : public Component {
  public:
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    bool ignoreLayout = false;
};

class LayoutGroup : public Component {
  public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    // Places the children (sizes included where the group controls them).
    virtual void Arrange() = 0;
    // What the group needs on an axis (0 x, 1 y), in its own units.
    virtual float Preferred(int axis) const = 0;

  protected:
    void Awake() override;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = true, childControlHeight = true;
    bool childForceExpandWidth = true, childForceExpandHeight = true;

    void Arrange() override;
    float Preferred(int axis) const override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    bool vertical_;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

// Cells of one size in rows from the upper left; with a column count the rows hold exactly
// that many cells, otherwise as many as fit the width.
class GridLayoutGroup : public LayoutGroup {
  public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columnCount = 0;  // 0: as many as fit

    void Arrange() override;
    float Preferred(int axis) const override;
    int Columns() const;
};

class ContentSizeFitter : public Component {
  public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

  protected:
    void Awake() override;
};

namespace layout {
// Lays out the tree under `root` (fitters, then groups, top-down).
void Rebuild(GameObject& root);
// What an object prefers on an axis: its layout element, group or graphics; negative: nothing.
float PreferredSize(const GameObject& o, int axis);
float MinSize(const GameObject& o, int axis);
// Sets the rectangle's size on an axis, whatever its anchors.
void SetSize(RectTransform& rt, int axis, float size);
}  // namespace layout

}  // namespace engine
