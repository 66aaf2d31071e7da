#include "game/ui/UIInfo.h"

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
    const int gaps = SPACING * (ITEM_COLUMN_COUNT - 1) + 2 * PADDING;
    return (canvasWidth - static_cast<float>(gaps)) / static_cast<float>(ITEM_COLUMN_COUNT);
}

float UIInfo::GetKindScrollHeight() {
    return GetItemScrollChildWidth() + 2 * PADDING;
}

float UIInfo::GetItemScrollHeight() {
    return 3 * GetKindScrollHeight() - 0.5f * GetKindScrollHeight();
}

}  // namespace game
