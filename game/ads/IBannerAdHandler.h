#pragma once
// A screen region that moves out from under the top banner.

namespace game {

class IBannerAdHandler {
  public:
    virtual ~IBannerAdHandler() = default;
    // The offset of the region's top edge: minus the banner height, or 0 without a banner.
    virtual void SetPositionY(float positionY) = 0;
};

}  // namespace game
