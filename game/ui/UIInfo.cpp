/*
 * Derives cell sizes, row heights and movement distances from the canvas metrics. SetCanvasMetrics
 * has to run first, because the getters read the static fields it stores. The column count follows
 * from the layout width, the cell width from the column count and the scroll heights from the cell
 * width.
 */
#include "game/ui/UIInfo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"

namespace game {

void UIInfo::SetCanvasMetrics(float referenceX, float referenceY, float width, float height,
                              float localScaleX) {
    resolutionX = referenceX;
    resolutionY = referenceY;
    canvasWidth = width;
    canvasHeight = height;
    canvasResizeScaleX = localScaleX;
    canvasResizeScaleY = localScaleX;
    sceneResizeScaleX = referenceX != 0 ? width / referenceX : 0;
    sceneResizeScaleY = referenceY != 0 ? height / referenceY : 0;
    // A canvas 1920 high gives 0.01, so the 300 in GetCatMoveY becomes 3 world units.
    worldSpaceCanvasScale = height != 0 ? 19.2f / height : 0;
}

float UIInfo::GetCanvasSpeed(float speed, float deltaSeconds) {
    return speed * 1000.0f * canvasResizeScaleY * deltaSeconds;
}

float UIInfo::GetCanvasSpeed(float speed) {
    return GetCanvasSpeed(speed, engine::Time::deltaTime());
}

float UIInfo::GetItemScrollChildWidth() {
    // The whole-number terms stay whole; only the division is in floating point.
    const int columns = GetItemColumnCount();
    // Seven columns give 20 * 6 + 2 * 20 = 160; a canvas 1080 wide then has cells of 920 / 7,
    // about 131.4.
    const int gaps = SPACING * (columns - 1) + 2 * PADDING;
    return (canvasWidth - static_cast<float>(gaps)) / static_cast<float>(columns);
}

float UIInfo::GetLayoutWidth() {
    if (!(canvasHeight > 0) || !(resolutionX > 0) || !(resolutionY > 0)) return canvasWidth;
    // A 1440 x 1920 canvas with a 1080 x 1920 reference gives min(1440, 1080) = 1080.
    return std::min(canvasWidth, canvasHeight * resolutionX / resolutionY);
}

int UIInfo::GetItemColumnCount() {
    const float layout = GetLayoutWidth();
    // A rounding hair wider than the design is still the design.
    if (!(layout > 0) || canvasWidth <= layout * 1.001f) return ITEM_COLUMN_COUNT;
    // Canvas 1440 over layout 1080 gives 9.33, rounded to 9; the clamp keeps the result within 7
    // to 28.
    const long columns = std::lround(ITEM_COLUMN_COUNT * canvasWidth / layout);
    return static_cast<int>(std::clamp<long>(columns, ITEM_COLUMN_COUNT, 4 * ITEM_COLUMN_COUNT));
}

float UIInfo::GetCatMoveY() {
    const float move = worldSpaceCanvasScale * 300;
    const float layout = GetLayoutWidth();
    if (!(canvasWidth > 0) || layout >= canvasWidth) return move;
    return move * layout / canvasWidth;
}

float UIInfo::GetKindScrollHeight() {
    return GetItemScrollChildWidth() + 2 * PADDING;
}

float UIInfo::GetItemScrollHeight() {
    return 3 * GetKindScrollHeight() - 0.5f * GetKindScrollHeight();
}

}  // namespace game
