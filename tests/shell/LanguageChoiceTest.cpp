// The start-up's language choice against the preferences store.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Preferences.h"
#include "game/shell/LanguageChoice.h"

using game::LanguageChoice;
using platform::SystemLanguage;

namespace {

// Runs the language choice against a real preferences file in the temporary directory. The store
// is one shared instance, so SetUp deletes the old file, opens the store on that path and clears
// whatever values it still holds. The process id in the name keeps test programs running side by
// side off each other's file. One test covers the plain mapping, the other what is stored and kept
// between calls.
class LanguageChoiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        file_ = std::filesystem::temp_directory_path() /
                ("purrlot_lang_" + std::to_string(getpid()) + ".json");
        std::filesystem::remove(file_);
        engine::Preferences::Instance().Open(file_);
        engine::Preferences::Instance().DeleteAll();
    }
    void TearDown() override { std::filesystem::remove(file_); }
    std::filesystem::path file_;
};

}  // namespace

TEST_F(LanguageChoiceTest, DeviceLanguageMapsToATableLanguage) {
    struct Case {
        SystemLanguage device;
        const char* name;
    };
    // Only Traditional Chinese has a language of its own; Simplified and unspecified Chinese fall
    // back to English, just as other and unknown languages do.
    for (const Case& c :
         {Case{SystemLanguage::Korean, "Korean"}, Case{SystemLanguage::Japanese, "Japanese"},
          Case{SystemLanguage::Portuguese, "Portuguese"}, Case{SystemLanguage::Russian, "Russian"},
          Case{SystemLanguage::Spanish, "Spanish"},
          Case{SystemLanguage::ChineseTraditional, "ChineseTraditional"},
          Case{SystemLanguage::ChineseSimplified, "English"},
          Case{SystemLanguage::Chinese, "English"}, Case{SystemLanguage::Other, "English"},
          Case{SystemLanguage::Unknown, "English"}}) {
        EXPECT_EQ(LanguageChoice::FromSystemLanguage(c.device), c.name);
    }
}

TEST_F(LanguageChoiceTest, FirstRunStoresTheDeviceLanguageAndLaterRunsKeepIt) {
    auto& prefs = engine::Preferences::Instance();
    // With nothing stored yet, the device language is mapped and written at once.
    EXPECT_EQ(LanguageChoice::ChooseAndStore(SystemLanguage::Korean), "Korean");
    EXPECT_EQ(prefs.GetString("SettingLanguage"), "Korean");
    // The device changed language since; the stored choice stays.
    EXPECT_EQ(LanguageChoice::ChooseAndStore(SystemLanguage::Russian), "Korean");

    // The stored word "empty" counts as no choice: the device language is mapped again, and the
    // English fallback replaces the word in the store.
    prefs.SetString("SettingLanguage", "empty");
    EXPECT_EQ(LanguageChoice::ChooseAndStore(SystemLanguage::ChineseSimplified), "English");
    EXPECT_EQ(prefs.GetString("SettingLanguage"), "English");
}
