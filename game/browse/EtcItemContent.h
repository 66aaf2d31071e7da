#pragma once
// The Text kind's two extra cells: "EtcItem:TextSetting" opens the text settings,
// "EtcItem:AddText" adds a text part in the current text colour (its picture shows that
// colour).
#include <functional>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

enum class EtcItemContentType : int { TextSetting = 1, AddText = 2 };

class EtcItemContent : public engine::Component {
  public:
    using CompleteEtcItemContent = std::function<void(EtcItemContentType)>;
    // Shows the text-setting popup under `parent`; `onSelectedColor` runs after each colour
    // choice. Installed by the text-setting view; until then the cell logs and does nothing.
    using ShowTextSettingView =
        std::function<void(engine::GameObject* parent, std::function<void()> onSelectedColor)>;
    static inline ShowTextSettingView showTextSettingView;

    EtcItemContentType etcItemContentType = EtcItemContentType::TextSetting;
    engine::GameObject* goMainCanvas = nullptr;
    engine::GameObject* goCat = nullptr;
    CompleteEtcItemContent completeEtcItemContent;
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
    engine::Sprite spriteN;
    engine::Sprite spriteP;

    void OnClickItem();
    // Loads the pictures again (the add-text cell follows the chosen text colour).
    void UpdateItem();

  protected:
    void Start() override;

  private:
    bool started_ = false;
};

}  // namespace game
