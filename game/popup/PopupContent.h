#pragma once
// The opening animation of a popup's panel: it grows from nothing to its own scale in 0.3 s with
// a slight overshoot (ease-out-back). The content components of the views derive from it.
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

class PopupContent : public engine::Component {
  public:
    static constexpr float OPEN_SECONDS = 0.3f;
    // Called once the panel has reached its size.
    std::function<void()> onOpened;
    bool IsOpening() const { return opening_; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Routine Grow();
    engine::Vec3 target_{1, 1, 1};
    bool opening_ = false;
};

class AlertViewContent : public PopupContent {};
class GetSecretViewContent : public PopupContent {};
class NoticeViewContent : public PopupContent {};
class SettingViewContent : public PopupContent {};

}  // namespace game
