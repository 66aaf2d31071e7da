#pragma once
// Every advert of the dress-up screen: the top banner, the two rewarded units (GIF recording and
// advert items), the two interstitials (screen start, slot save) and the app-open advert.
// Callers ask for an advert and go on; rewards come back through callbacks on the main thread.
#include <functional>

#include "engine/scene/Component.h"
#include "game/cat/Multicast.h"

namespace engine {
class GameObject;
}

namespace game {

class AdsManager : public engine::Component {
  public:
    using ItemComplete = std::function<void()>;

    // The dress-up screen root; parent of the "Texts.LoadAd" alert.
    engine::GameObject* mainCanvas = nullptr;
    // Raised after the matching reward was paid.
    Multicast<> onGIFComplete;
    Multicast<> onItemComplete;

    // The screen's advert manager, or null on a screen without one.
    static AdsManager* Find(const engine::GameObject* anyObjectOfTheScreen);

    // Shows the GIF rewarded advert; without one ready, the "Texts.LoadAd" alert and a reload.
    void WatchVideoWithGIF();
    // Shows the item rewarded advert; `onComplete` runs once when the reward is earned.
    void WatchVideoWithGetItem(ItemComplete onComplete);
    // Interstitials: shown when ready, else requested for next time; never waited for.
    void WatchAdWithSaveSlot();
    void WatchAdWithAppStart();
};

}  // namespace game
