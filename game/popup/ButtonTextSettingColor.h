#pragma once
// One colour button of the text-setting popup: shows its pressed picture while its colour is
// the chosen one; a tap chooses its colour for new texts.
#include <functional>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class ButtonTextSettingColor : public engine::Component {
  public:
    static constexpr const char* PREFAB = "Prefabs/ButtonTextSettingColor";
    using SelectedColor = std::function<void()>;

    int index = 0;
    engine::Sprite spriteN, spriteP;
    SelectedColor selectedColor;
    engine::Image* image = nullptr;

    void OnClickItem();
    void UpdateColor();
    static void RegisterPrefab();

  protected:
    void Start() override;
};

}  // namespace game
