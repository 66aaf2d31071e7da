/*
 * Keeps a panel's offsets and its layout group's padding in step with the safe area. The first
 * application runs directly; later changes, found by Update or made through ChangeLayoutPadding,
 * wait for the end of the frame. Apply rebuilds both outputs from the base padding and the latest
 * insets, so repeated runs do not add up.
 */
#include "game/ui/UnSafeArea.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "game/ui/SafeArea.h"

namespace game {

platform::SafeRect UnSafeArea::GetSafeArea() const {
    return CurrentSafeArea();
}

LayoutPadding UnSafeArea::PaddingWithInsets(LayoutPadding base, SideInsets insets) {
    // The cast drops the fraction: base 20 plus inset 33.7 gives 53.
    return LayoutPadding{static_cast<int>(static_cast<float>(base.left) + insets.left),
                         static_cast<int>(static_cast<float>(base.right) + insets.right),
                         static_cast<int>(static_cast<float>(base.top) + insets.top),
                         static_cast<int>(static_cast<float>(base.bottom) + insets.bottom)};
}

void UnSafeArea::Awake() {
    Panel = gameObject().rectTransform();
    if (!layoutGroup) layoutGroup = gameObject().GetComponent<engine::LayoutGroup>();
    Refresh();
}

void UnSafeArea::Update() {
    if (isApply) Refresh();
}

void UnSafeArea::Refresh() {
    platform::SafeRect area = GetSafeArea();
    if (!(area == LastSafeArea)) {
        LastSafeArea = area;
        ApplySafeArea();
    }
}

void UnSafeArea::ApplySafeArea() {
    // Dropping the waiting routine lets several changes in one frame end in a single Apply, which
    // reads the newest area and padding.
    StopRoutine(pending_);
    if (!isApply) {
        Apply();
    } else {
        pending_ = StartRoutine(ApplyAtEndOfFrame());
    }
}

void UnSafeArea::ChangeLayoutPadding(LayoutPadding layoutPadding) {
    initLayoutPadding = layoutPadding;
    ApplySafeArea();
}

engine::Routine UnSafeArea::ApplyAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    Apply();
}

void UnSafeArea::Apply() {
    float w, h;
    CurrentScreenSize(w, h);
    SideInsets in = SafeAreaInsets(LastSafeArea, w, h, {useLeft, useBottom, useRight, useTop});
    // The safe area is in screen pixels, offsets and padding in canvas units: on a screen that is
    // not at the reference size the two differ by the canvas scale.
    if (auto* canvas = gameObject().GetComponentInParent<engine::Canvas>()) {
        const float scale = canvas->scaleFactor();
        // At scale 2 an inset of 100 pixels becomes 50 canvas units. A scale of zero would divide
        // by zero, so the insets then stay in pixels.
        if (scale > 0) {
            in.left /= scale;
            in.right /= scale;
            in.top /= scale;
            in.bottom /= scale;
        }
    }
    if (layoutGroup) {
        LayoutPadding p = PaddingWithInsets(initLayoutPadding, in);
        layoutGroup->padding = {static_cast<float>(p.left), static_cast<float>(p.right),
                                static_cast<float>(p.top), static_cast<float>(p.bottom)};
    }
    if (Panel) {
        // The minimum corner moves outwards with negative offsets, the maximum corner with
        // positive ones.
        Panel->SetOffsetMin({-in.left, -in.bottom});
        Panel->SetOffsetMax({in.right, in.top});
    }
    isApply = true;
}

}  // namespace game
