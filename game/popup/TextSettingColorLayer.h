#pragma once
// The colour row of the text-setting popup: twelve colour buttons built when it starts. A choice
// redraws every button, then tells the popup (onSelectedColor).
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "game/cat/Multicast.h"

namespace game {

class TextSettingColorLayer : public engine::Component {
  public:
    using UpdateColor = Multicast<>;

    std::string prefab;  // the colour button's template
    UpdateColor updateColor;
    std::function<void()> onSelectedColor;

    TextSettingColorLayer();
    void SelectedColor();

  protected:
    void Start() override;
};

}  // namespace game
