/*
 * Widens an object once, in Start, so UIInfo's metrics must be set by then; with none set the
 * ratio is 1 and the scale stays.
 */
#include "game/ui/UIResize.h"

#include "engine/scene/GameObject.h"
#include "game/ui/UIInfo.h"

namespace game {

float UIResize::AspectRatioToReference() {
    const float denominator = UIInfo::resolutionX * (UIInfo::canvasHeight / UIInfo::resolutionY);
    if (UIInfo::resolutionY == 0 || denominator == 0) return 1;
    return UIInfo::canvasWidth / denominator;
}

void UIResize::Start() {
    const float x = AspectRatioToReference();
    if (x > 1) {
        engine::Vec3 s = transform().localScale();
        // The ratio replaces the x and y scale instead of multiplying them.
        transform().SetLocalScale({x, x, s.z});
    }
}

}  // namespace game
