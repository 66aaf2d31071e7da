/*
 * Sets the app-open lock when the component is enabled and clears it on disable; without a manager
 * both do nothing.
 */
#include "game/ads/TopOverlay.h"

#include "game/ads/AdsManager.h"

namespace game {

void TopOverlay::OnEnable() {
    if (!adsManager) adsManager = AdsManager::Find(&gameObject());
    if (AdsManager* m = adsManager.Get()) m->SetLockAppOpen(true);
}

void TopOverlay::OnDisable() {
    if (AdsManager* m = adsManager.Get()) m->SetLockAppOpen(false);
}

}  // namespace game
