/*
 * Turns a safe rectangle in pixels into anchor fractions or per-side leftovers; a side that is
 * switched off keeps the screen edge, with anchor 0 or 1 and inset 0.
 */
#include "game/ui/SafeAreaLayout.h"

namespace game {

AnchorBox SafeAreaAnchors(const platform::SafeRect& area, float screenW, float screenH,
                          SideSwitches use) {
    if (screenW <= 0 || screenH <= 0) return {};
    return AnchorBox{use.useLeft ? area.x / screenW : 0, use.useBottom ? area.y / screenH : 0,
                     use.useRight ? (area.x + area.width) / screenW : 1,
                     use.useTop ? (area.y + area.height) / screenH : 1};
}

SideInsets SafeAreaInsets(const platform::SafeRect& area, float screenW, float screenH,
                          SideSwitches use) {
    // Top is measured from the upper edge: screen height 2000, y 60 and height 1800 leave 140.
    return SideInsets{use.useLeft ? area.x : 0, use.useRight ? screenW - (area.x + area.width) : 0,
                      use.useTop ? screenH - (area.y + area.height) : 0,
                      use.useBottom ? area.y : 0};
}

}  // namespace game
