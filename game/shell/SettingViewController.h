#pragma once
// The settings view: music, sound effects and the cat's animation switches, the language list
// and the terms of service. Every change is written at once; there is no apply or cancel.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

using Picture = std::shared_ptr<const engine::PixelImage>;
class PushButton;

class SettingViewController : public engine::Component {
  public:
    static constexpr const char* PREFAB = "Prefabs/SettingView";

    Picture spriteSwitchOn, spriteSwitchOff;
    Picture spriteBgmOn, spriteBgmOff;
    engine::Image* imageIconBgm = nullptr;
    engine::Image* imageButtonBgm = nullptr;
    Picture spriteSoundEffectOn, spriteSoundEffectOff;
    engine::Image* imageIconSoundEffect = nullptr;
    engine::Image* imageButtonSoundEffect = nullptr;
    Picture spriteCatPartsAnimOn, spriteCatPartsAnimOff;
    engine::Image* imageIconCatPartsAnim = nullptr;
    engine::Image* imageButtonCatPartsAnim = nullptr;
    std::vector<std::string> arrayLanguage;
    std::vector<std::string> arrayOriginLanguage;
    engine::Text* textLanguage = nullptr;
    engine::GameObject* goLanguageContent = nullptr;

    bool isOnBgm = true;
    bool isOnSoundEffect = true;
    bool isOnCatPartsAnim = true;
    std::string selectedLanguage;

    static SettingViewController* Show(engine::GameObject* parent);
    void InitContent();
    void SettingBgm();
    void SettingSoundEffect();
    void SettingCatPartsAnim();
    void SettingLanguage();
    void ToggleBgm();
    void ToggleSoundEffect();
    void ToggleCatPartsAnim();
    void SelectLanguage(const std::string& selectLanguage);
    void OpenTermsOfService();
    void OpenPrivacyOptions();
    void OpenLanguageList();
    void Dismiss();
    static void RegisterPrefab();
};

// The language list: one row per language; a choice is broadcast to every row.
class LanguageContent : public engine::Component {
  public:
    using UpdateLanguage = std::function<void(const std::string& selectLanguage)>;
    engine::Weak<SettingViewController> settingViewController;
    engine::GameObject* listParent = nullptr;  // where the rows go
    std::vector<UpdateLanguage> updateLanguage;

    void SelectLanguage(const std::string& selectLanguage);
    // Builds the rows (once, when the list is first shown).
    void BuildRows();

  protected:
    void OnEnable() override { BuildRows(); }

  private:
    bool built_ = false;
};

class LanguagePrefab : public engine::Component {
  public:
    using SelectLanguage = std::function<void(const std::string&)>;
    engine::Text* text = nullptr;
    std::string language;
    engine::Image* imageBg = nullptr;
    Picture spriteS;
    engine::Color colorN{0.36f, 0.24f, 0.20f, 1};
    engine::Color colorS{1.0f, 1.0f, 1.0f, 1};
    SelectLanguage selectLanguage;

    void OnClickSelectLanguage();
    void UpdateLanguage(const std::string& selectLanguage);
};

}  // namespace game
