/*
 * Moves the top edge of a region's rectangle by the offset last received; since that offset is
 * kept, it can arrive before Awake and is applied again there.
 */
#include "game/ads/BannerAdChanger.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace game {

void BannerAdChanger::Awake() {
    regionRect = gameObject().rectTransform();
    Apply();
}

void BannerAdChanger::SetPositionY(float y) {
    positionY = y;
    Apply();
}

void BannerAdChanger::Apply() {
    // Inactive regions are told too, before their Awake.
    if (!regionRect) regionRect = gameObject().rectTransform();
    if (!regionRect) return;
    auto offset = regionRect->offsetMax();
    offset.y = positionY;
    regionRect->SetOffsetMax(offset);
}

}  // namespace game
