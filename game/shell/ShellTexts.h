#pragma once
// Texts of the shell's own views (the consent form, the title screen, the settings labels) in
// every language of the game. The localization table wins when it has the key; this packaged
// supplement ("Settings/ShellTexts") covers the rest, so no view ever shows a bare key.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace game {

class ShellTexts {
  public:
    ShellTexts() = delete;
    static constexpr std::string_view ASSET_PATH = "Settings/ShellTexts";
    // The text of `key` in the current language (English, then the key, when missing).
    static std::string Get(std::string_view key);
    // Loads a supplement from JSON text (tests); false when it is not a table of texts.
    static bool LoadJson(std::string_view json);
};

// Keeps the label on its object showing `key`, also after a language change.
class ShellLabel : public engine::Component {
  public:
    std::string key;
    void Refresh();

  protected:
    void Start() override { Refresh(); }
    void LateUpdate() override;

  private:
    std::string shownLanguage_;
};

}  // namespace game
