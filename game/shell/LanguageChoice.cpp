/*
 * Picks the localization language at start-up: a stored choice wins, otherwise the device language
 * is mapped to a name and stored.
 */
#include "game/shell/LanguageChoice.h"

#include "engine/core/Preferences.h"

namespace game {

std::string LanguageChoice::FromSystemLanguage(platform::SystemLanguage language) {
    using platform::SystemLanguage;
    switch (language) {
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::Portuguese:
            return "Portuguese";
        case SystemLanguage::Russian:
            return "Russian";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        default:
            return "English";
    }
}

std::string LanguageChoice::ChooseAndStore(platform::SystemLanguage deviceLanguage) {
    auto& prefs = engine::Preferences::Instance();
    // A missing key reads as EMPTY, so the test below covers first run too.
    std::string language = prefs.GetString(PREF_KEY, EMPTY);
    // An empty string is no choice either (a hand-edited or damaged file).
    if (language == EMPTY || language.empty()) language = FromSystemLanguage(deviceLanguage);
    // Storing the result fixes it: a first run on a Korean device keeps "Korean" even if the
    // device later switches to Japanese.
    prefs.SetString(PREF_KEY, language);
    return language;
}

}  // namespace game
