#pragma once
// On the screen's canvas: when a banner loads or goes, every banner handler below the canvas
// (inactive ones too) is told where its top edge now is.
#include <vector>

#include "engine/scene/Component.h"
#include "game/ads/IBannerAdHandler.h"

namespace engine {
class RectTransform;
}

namespace game {

class BannerAdCanvas : public engine::Component {
  public:
    engine::RectTransform* canvasRect = nullptr;
    std::vector<IBannerAdHandler*> handlers;

    void OnLoadedBanner(bool isShow);
    // The canvas changed size (a resized window): the handlers are told again where the shown
    // banner's edge is, as its height is in canvas units.
    void Refresh() { OnLoadedBanner(shown_); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    bool shown_ = false;
};

}  // namespace game
