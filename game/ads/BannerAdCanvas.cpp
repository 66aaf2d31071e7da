#include "game/ads/BannerAdCanvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "game/ads/AdsManager.h"

namespace game {

void BannerAdCanvas::Awake() {
    canvasRect = gameObject().rectTransform();
    handlers = gameObject().GetComponentsInChildren<IBannerAdHandler>(true);
    AdsManager::OnLoadedBanner().Subscribe(this, [this](bool isShow) { OnLoadedBanner(isShow); });
}

void BannerAdCanvas::OnDestroy() {
    AdsManager::OnLoadedBanner().Remove(this);
}

void BannerAdCanvas::OnLoadedBanner(bool isShow) {
    shown_ = isShow;
    const float y = isShow && canvasRect ? -AdsManager::GetBannerHeight(canvasRect->size()) : 0.0f;
    // Looked up again: a region made or removed since the screen was built is told correctly.
    handlers = gameObject().GetComponentsInChildren<IBannerAdHandler>(true);
    for (IBannerAdHandler* h : handlers) h->SetPositionY(y);
}

}  // namespace game
