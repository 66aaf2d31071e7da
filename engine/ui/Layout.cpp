/*
 * Sizes and positions the rectangles of a UI tree, working from parent to child. Rebuild first
 * lets an object's fitter set its size, then has its enabled group arrange the children inside
 * that size, and only then descends, so a child works with the size its parent has just given it.
 * Size questions run the other way: PreferredSize asks a group's Preferred, which asks ChildSize
 * about the children, which can come back to PreferredSize. Nothing is cached here, so a query
 * walks the subtree again.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiParts.h"

namespace engine {

namespace {

float Axis(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Returns the children in sibling order that take part in layout. Those without a rectangle are
// left out, which is why the Arrange methods can dereference rectTransform() unchecked.
std::vector<GameObject*> LayoutChildren(const GameObject& o) {
    std::vector<GameObject*> out;
    for (size_t i = 0; i < o.childCount(); ++i) {
        GameObject* c = o.child(i);
        if (!c->activeSelf() || c->IsDestroying() || !c->rectTransform()) continue;
        if (auto* le = c->GetComponent<LayoutElement>(); le && le->ignoreLayout) continue;
        out.push_back(c);
    }
    return out;
}

// The first enabled group wins and later ones are ignored; with none enabled the object counts as
// having no group.
LayoutGroup* ActiveGroup(const GameObject& o) {
    for (LayoutGroup* g : PartsOf(o).groups)
        if (g->enabled()) return g;
    return nullptr;
}

// The size a group uses for a child: preferred when it controls the child, else the rectangle
// (or what the child's own fitter will give it).
float ChildSize(const GameObject& child, int axis, bool controlled) {
    // PreferredSize answers -1 when a child states nothing; the clamp turns that into a size of 0.
    if (controlled) return std::max(0.0f, layout::PreferredSize(child, axis));
    if (auto* f = PartsOf(child).fitter) {
        auto fit = axis == 0 ? f->horizontalFit : f->verticalFit;
        if (fit == ContentSizeFitter::Fit::PreferredSize) {
            float p = layout::PreferredSize(child, axis);
            if (p >= 0) return p;
        }
    }
    return Axis(child.rectTransform()->size(), axis);
}

// Places a child's rectangle with its top-left corner at (x, y) from the parent's top-left.
void Place(RectTransform& rt, float x, float y) {
    // Read before the anchors change, because the size delta written below has to restore this
    // size.
    const Vec2 size = rt.size();
    if (rt.anchorMin() != Vec2{0, 1} || rt.anchorMax() != Vec2{0, 1}) {
        rt.SetAnchors({0, 1}, {0, 1});
        rt.SetSizeDelta(size);
    }
    const Vec2 p = rt.pivot();
    // Anchored positions run upward and refer to the pivot, hence the sign. A 100x40 child with a
    // centred pivot placed at (10, 20) gets (10 + 50, -(20 + 20)) = (60, -40).
    const Vec2 pos{x + p.x * size.x, -(y + (1 - p.y) * size.y)};
    const Vec2 cur = rt.anchoredPosition();
    if (std::abs(cur.x - pos.x) > 0.001f || std::abs(cur.y - pos.y) > 0.001f)
        rt.SetAnchoredPosition(pos);
}

// Relies on the enum's order, three columns per row. MiddleRight is 5: 5 % 3 = 2 gives 1.0 across,
// 5 / 3 = 1 gives 0.5 down.
float AlignFactor(Alignment a, int axis) {
    const int i = static_cast<int>(a);
    if (axis == 0) return (i % 3) * 0.5f;  // left, center, right
    return (i / 3) * 0.5f;                 // upper, middle, lower
}

}  // namespace

// Rebuild passes over the fitter and group of an object without a rectangle, so one is added here.
void LayoutGroup::Awake() {
    if (!gameObject().rectTransform()) gameObject().AddComponent<RectTransform>();
}

void ContentSizeFitter::Awake() {
    if (!gameObject().rectTransform()) gameObject().AddComponent<RectTransform>();
}

// Sums the children along the main axis and takes the largest across it. A column with heights 30
// and 50, spacing 10 and 5 of padding at both ends needs 30 + 50 + 10 + 10 = 100.
float HorizontalOrVerticalLayoutGroup::Preferred(int axis) const {
    const int main = vertical_ ? 1 : 0;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    auto children = LayoutChildren(gameObject());
    float total = 0;
    for (GameObject* c : children) {
        float s = ChildSize(*c, axis, control);
        total = axis == main ? total + s : std::max(total, s);
    }
    // The size is unsigned, so without the check an empty group would wrap around to a huge
    // spacing.
    if (axis == main && children.size() > 1) total += spacing * (children.size() - 1);
    return total + (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
}

// Works in three passes: cross sizes, then main sizes to learn the free space, then placement.
// Leaving early on an empty list also protects the later division by the child count.
void HorizontalOrVerticalLayoutGroup::Arrange() {
    RectTransform* self = gameObject().rectTransform();
    if (!self) return;
    auto children = LayoutChildren(gameObject());
    if (children.empty()) return;
    const int main = vertical_ ? 1 : 0, cross = 1 - main;
    const Vec2 size = self->size();
    const float inner[2] = {size.x - padding.left - padding.right,
                            size.y - padding.top - padding.bottom};
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};

    // Cross axis first: a wrapping text's height depends on its width.
    for (GameObject* c : children) {
        RectTransform& rt = *c->rectTransform();
        if (control[cross]) {
            float s = expand[cross] ? inner[cross] : ChildSize(*c, cross, true);
            layout::SetSize(rt, cross, s);
        }
    }
    std::vector<float> mainSizes;
    float used = 0;
    for (GameObject* c : children) {
        mainSizes.push_back(ChildSize(*c, main, control[main]));
        used += mainSizes.back();
    }
    used += spacing * (children.size() - 1);
    // With 300 inside, children of 50 and 100 and spacing 10, used is 160 and extra 140. Expanding
    // adds 70 to both, giving slots of 120 and 170; otherwise centring starts the row 70 in.
    // Children that need more than the space run past the end and are not shrunk.
    const float extra = std::max(0.0f, inner[main] - used);
    float perChild = expand[main] ? extra / children.size() : 0;
    // Expansion already consumes the free space, so main-axis alignment matters only without it.
    float offset = expand[main] ? 0 : extra * AlignFactor(childAlignment, main);
    float pos = (main == 0 ? padding.left : padding.top) + offset;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& rt = *children[i]->rectTransform();
        float slot = mainSizes[i] + perChild;
        if (control[main]) layout::SetSize(rt, main, slot);
        // Read after the size was set, so the cross position uses the size the child really has
        // now.
        const Vec2 cs = rt.size();
        const float crossSize = Axis(cs, cross);
        const float crossPos =
            (cross == 0 ? padding.left : padding.top) +
            std::max(0.0f, inner[cross] - crossSize) * AlignFactor(childAlignment, cross);
        // An uncontrolled child sits at the start of its (expanded) slot.
        if (main == 1)
            Place(rt, crossPos, pos);
        else
            Place(rt, pos, crossPos);
        pos += slot + spacing;
    }
}

// Adding one spacing to the width accounts for n columns having only n - 1 gaps: 320 inside with
// cells of 100 and spacing 10 gives 330 / 110 = 3. The result is at least 1, as callers divide by
// it.
int GridLayoutGroup::Columns() const {
    if (columnCount > 0) return columnCount;
    const RectTransform* self = gameObject().rectTransform();
    const float inner = self ? self->size().x - padding.left - padding.right : 0;
    return std::max(1,
                    static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x))));
}

float GridLayoutGroup::Preferred(int axis) const {
    const int n = static_cast<int>(LayoutChildren(gameObject()).size());
    const int cols = Columns();
    if (axis == 0) {
        // A fixed column count is reserved in full even with fewer children. Otherwise the child
        // count is used, limited to the columns that fit the current width, so the answer depends
        // on that width.
        const int c = std::max(1, std::min(cols, std::max(n, columnCount > 0 ? cols : 1)));
        return padding.left + padding.right + c * cellSize.x + (c - 1) * spacing.x;
    }
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    return padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

// Aligns the cells as one block and fills it row by row, so a short last row starts at the block's
// left edge. Children get the cell size whatever they prefer.
void GridLayoutGroup::Arrange() {
    RectTransform* self = gameObject().rectTransform();
    if (!self) return;
    auto children = LayoutChildren(gameObject());
    const int cols = Columns();
    const int n = static_cast<int>(children.size());
    // With fewer children than columns, the block is only as wide as the cells in use and is
    // aligned by that width.
    const int usedCols = std::min(cols, n);
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    const Vec2 size = self->size();
    const float blockW = usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x;
    const float blockH = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    const float x0 = padding.left + std::max(0.0f, size.x - padding.left - padding.right - blockW) *
                                        AlignFactor(childAlignment, 0);
    const float y0 = padding.top + std::max(0.0f, size.y - padding.top - padding.bottom - blockH) *
                                       AlignFactor(childAlignment, 1);
    for (int i = 0; i < n; ++i) {
        RectTransform& rt = *children[i]->rectTransform();
        layout::SetSize(rt, 0, cellSize.x);
        layout::SetSize(rt, 1, cellSize.y);
        Place(rt, x0 + (i % cols) * (cellSize.x + spacing.x),
              y0 + (i / cols) * (cellSize.y + spacing.y));
    }
}

namespace layout {

// Adds the missing difference to the size delta, so the part that comes from stretched anchors
// need not be known. At size 380 with delta -20, asking for 300 makes the delta -100.
void SetSize(RectTransform& rt, int axis, float size) {
    const Vec2 cur = rt.size();
    const float delta = size - Axis(cur, axis);
    if (std::abs(delta) < 0.001f) return;
    Vec2 d = rt.sizeDelta();
    if (axis == 0)
        d.x += delta;
    else
        d.y += delta;
    rt.SetSizeDelta(d);
}

// The first source that answers wins: a layout element's value, where 0 counts as set, then the
// enabled group, then the largest enabled graphic. A group therefore hides the graphics on its own
// object.
float PreferredSize(const GameObject& o, int axis) {
    if (auto* le = o.GetComponent<LayoutElement>()) {
        float v = axis == 0 ? le->preferredWidth : le->preferredHeight;
        if (v >= 0) return v;
    }
    if (LayoutGroup* g = ActiveGroup(o)) return g->Preferred(axis);
    float best = -1;
    for (Graphic* gr : PartsOf(o).graphics) {
        if (!gr->enabled()) continue;
        best = std::max(best, axis == 0 ? gr->PreferredWidth() : gr->PreferredHeight());
    }
    return best;
}

// Only a layout element can state a minimum, so a MinSize fit without one shrinks the object to 0.
float MinSize(const GameObject& o, int axis) {
    if (auto* le = o.GetComponent<LayoutElement>()) {
        float v = axis == 0 ? le->minWidth : le->minHeight;
        if (v >= 0) return v;
    }
    return 0;
}

void Rebuild(GameObject& o) {
    if (!o.activeInHierarchy()) return;
    RectTransform* rt = o.rectTransform();
    if (rt) {
        if (auto* f = PartsOf(o).fitter; f && f->enabled()) {
            // Width goes before height, because the preferred height of wrapped text is measured
            // at the current width.
            for (int axis = 0; axis < 2; ++axis) {
                auto fit = axis == 0 ? f->horizontalFit : f->verticalFit;
                if (fit == ContentSizeFitter::Fit::Unconstrained) continue;
                float s = fit == ContentSizeFitter::Fit::MinSize ? MinSize(o, axis)
                                                                 : PreferredSize(o, axis);
                // A negative size means nothing was stated, and the rectangle stays as it is.
                if (s >= 0) SetSize(*rt, axis, s);
            }
        }
        if (LayoutGroup* g = ActiveGroup(o)) g->Arrange();
    }
    for (size_t i = 0; i < o.childCount(); ++i) Rebuild(*o.child(i));
}

}  // namespace layout
}  // namespace engine
