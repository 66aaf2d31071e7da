#pragma once
// The text-setting popup: the colour, bold and size of texts added from now on. Every change is
// written to the preferences at once; texts already on the cat keep theirs. A colour choice is
// reported to the caller (the add-text cell redraws in the new colour).
#include <functional>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/popup/PopupContent.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class TextSettingViewController : public engine::Component {
  public:
    static constexpr const char* PREFAB = "Prefabs/TextSettingView";

    std::function<void()> actionSelectTextSettingColor;
    engine::Image* imageTextSettingBold = nullptr;
    engine::Sprite spriteCommonSwitchOn, spriteCommonSwitchOff;
    engine::Image* imageTextSettingFontSizeS = nullptr;
    engine::Sprite spriteTextSettingFontSizeSOn, spriteTextSettingFontSizeSOff;
    engine::Image* imageTextSettingFontSizeM = nullptr;
    engine::Sprite spriteTextSettingFontSizeMOn, spriteTextSettingFontSizeMOff;
    engine::Image* imageTextSettingFontSizeL = nullptr;
    engine::Sprite spriteTextSettingFontSizeLOn, spriteTextSettingFontSizeLOff;
    bool isOnTextSettingBold = true;
    int textSettingFontSize = 2;
    // A sample in the chosen colour, weight and size.
    engine::Text* textPreview = nullptr;
    engine::Image* imagePreview = nullptr;

    // Shows the popup under `parent` (the screen root; the top screen canvas when null).
    static TextSettingViewController* Show(engine::GameObject* parent,
                                           std::function<void()> actionSelectTextSettingColor);
    void InitContent();
    void SettingTextSettingBold();
    void SettingTextSettingFontSize();
    void ToggleTextSettingBold();
    void SelectTextSettingFontSize(int selectTextSettingFontSize);
    void SelectTextSettingColor();
    void Dismiss();
    static void RegisterPrefab();

  private:
    void UpdatePreview();
};

class TextSettingViewContent : public PopupContent {};

}  // namespace game
