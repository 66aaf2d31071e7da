#include "game/ads/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {

// Until the advert units are built, nothing is ever ready: rewarded requests grant nothing.
AdsManager* AdsManager::Find(const engine::GameObject* anyObjectOfTheScreen) {
    (void)anyObjectOfTheScreen;
    return nullptr;
}

void AdsManager::WatchVideoWithGIF() { engine::log::Info("ads: no GIF advert ready"); }

void AdsManager::WatchVideoWithGetItem(ItemComplete onComplete) {
    (void)onComplete;
    engine::log::Info("ads: no item advert ready");
}

void AdsManager::WatchAdWithSaveSlot() {}

void AdsManager::WatchAdWithAppStart() {}

}  // namespace game
