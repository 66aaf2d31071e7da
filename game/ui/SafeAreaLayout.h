#pragma once
// The arithmetic of fitting a rectangle to the display's safe area, shared by SafeArea (which
// shrinks a panel to the safe area through its anchors) and UnSafeArea (which grows a panel back
// to the screen edges through its offsets while its layout group keeps the contents inside).
#include "platform/SafeAreaService.h"

namespace game {

struct SideSwitches {
    bool useLeft = true, useBottom = true, useRight = true, useTop = true;
};

struct AnchorBox {
    float minX = 0, minY = 0, maxX = 1, maxY = 1;
    bool operator==(const AnchorBox&) const = default;
};

// Insets in pixels: what the safe area leaves out on each side.
struct SideInsets {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const SideInsets&) const = default;
};

// Anchors (fractions of the screen, origin bottom left) of a panel fitted to `area`. A screen
// without size gives the full anchors.
AnchorBox SafeAreaAnchors(const platform::SafeRect& area, float screenW, float screenH,
                          SideSwitches use);

SideInsets SafeAreaInsets(const platform::SafeRect& area, float screenW, float screenH,
                          SideSwitches use);

}  // namespace game
