#pragma once
// The start-up's choice of the localization language.
#include <string>

#include "platform/SystemLocale.h"

namespace game {

class LanguageChoice {
  public:
    LanguageChoice() = delete;
    static constexpr const char* PREF_KEY = "SettingLanguage";
    static constexpr const char* EMPTY = "empty";

    // The language name the localization table uses for a device language; "English" for any
    // language the game has no texts for (Simplified and plain Chinese included).
    static std::string FromSystemLanguage(platform::SystemLanguage language);

    // The stored choice, or on first run (nothing or "empty" stored) the device's language;
    // written back to the preferences either way.
    static std::string ChooseAndStore(platform::SystemLanguage deviceLanguage);
};

}  // namespace game
