/*
 * Exercises the text table: loading it from JSON, looking up keys per language, filling in
 * arguments, and falling back when something is missing. The tests share one Localization
 * instance, so the fixture resets it and loads a small table before each test, then resets it
 * again after. Log capture shows which problems are reported and how often. The last test loads a
 * table from a temporary assets folder instead of from a string.
 */
#include "engine/localization/Localization.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace {

// English stands first and so serves as the fallback language. Two entries leave out languages on
// purpose, so that lookups can meet a missing cell.
constexpr const char* kTable = R"({
  "languages": ["English", "Japanese", "Korean", "Portuguese", "Russian", "Spanish",
                "ChineseTraditional"],
  "entries": {
    "Texts.Ok": {"English": "OK", "Japanese": "はい", "Korean": "확인", "Portuguese": "OK",
                 "Russian": "ОК", "Spanish": "Aceptar", "ChineseTraditional": "確定"},
    "Texts.Count": {"English": "{0} of {1}", "Korean": "{1}개 중 {0}"},
    "Texts.OnlyEnglish": {"English": "Only"}
  }
})";

using testsupport::LogCapture;

class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        loc.Reset();
        ASSERT_TRUE(loc.LoadJson(kTable));
    }
    void TearDown() override { loc.Reset(); }
    engine::Localization& loc = engine::Localization::Instance();
};

TEST_F(LocalizationTest, LooksUpEveryLanguage) {
    // The Russian text is written with Cyrillic letters, so it differs from the Latin OK of
    // English and Portuguese although it looks the same.
    const std::pair<const char*, const char*> cases[] = {
        {"English", "OK"},
        {"Japanese", "はい"},
        {"Korean", "확인"},
        {"Portuguese", "OK"},
        {"Russian", "ОК"},
        {"Spanish", "Aceptar"},
        {"ChineseTraditional", "確定"},
    };
    ASSERT_EQ(loc.Languages().size(), std::size(cases));
    for (const auto& [lang, text] : cases) {
        loc.SetLanguage(lang);
        EXPECT_EQ(loc.Get("Texts.Ok"), text) << lang;
    }
}

TEST_F(LocalizationTest, FormatsArgumentsAndFallsBackPerCell) {
    loc.SetLanguage("Korean");
    // The Korean cell is "{1}개 중 {0}", so the arguments appear in the reverse of the order they
    // were passed.
    EXPECT_EQ(loc.Get("Texts.Count", {"3", "10"}), "10개 중 3");
    // A cell missing in this language falls back to the first language.
    EXPECT_EQ(loc.Get("Texts.OnlyEnglish"), "Only");
    // Placeholders may repeat. {2} has no argument among the two given, {x} is not a number and
    // the last brace is never closed, so all three stay as written.
    EXPECT_EQ(engine::Localization::FormatArgs("{0}{1}{0} {2} {x} {", {"a", "b"}), "aba {2} {x} {");
}

TEST_F(LocalizationTest, UnknownKeyAndLanguageAreLoggedOnceAndFallBack) {
    LogCapture capture;
    EXPECT_EQ(loc.Get("Texts.Nope"), "Texts.Nope");
    EXPECT_EQ(loc.Get("Texts.Nope"), "Texts.Nope");
    loc.SetLanguage("Klingon");
    loc.SetLanguage("Klingon");
    EXPECT_EQ(loc.Language(), "Klingon");  // stored as given
    EXPECT_EQ(loc.EffectiveLanguage(), "English");
    EXPECT_EQ(loc.Get("Texts.Ok"), "OK");
    // One line is for the key and one for the language; the repeated calls add none, and neither
    // does the lookup that falls back to English.
    EXPECT_EQ(capture.errors.size(), 2u);
}

TEST_F(LocalizationTest, KeysLookedUpBeforeAnyTableShowThemselvesWithoutALogLine) {
    // Drops the table that SetUp loaded, leaving the state of a program that has not loaded one
    // yet.
    loc.Reset();
    LogCapture capture;
    EXPECT_EQ(loc.Get("Texts.Ok"), "Texts.Ok");
    EXPECT_TRUE(capture.errors.empty());
}

TEST_F(LocalizationTest, LanguageChangeNotifiesListenersInOrder) {
    std::vector<int> calls;
    auto first = loc.AddChangeListener([&] { calls.push_back(1); });
    loc.AddChangeListener([&] { calls.push_back(2); });
    loc.SetLanguage("Japanese");
    loc.RemoveChangeListener(first);
    loc.SetLanguage("Korean");
    // Japanese calls both listeners, giving 1 and 2; after the first is removed, Korean adds only
    // another 2.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST_F(LocalizationTest, BrokenTableKeepsThePreviousOne) {
    std::string error;
    // The inputs fail at different depths: broken JSON, an array instead of an object, an empty
    // language list, and an entry holding a plain string where cells per language belong.
    for (const char* bad : {"", "{", "[]", R"({"languages":[],"entries":{}})",
                            R"({"languages":["English"],"entries":{"k":"v"}})"}) {
        EXPECT_FALSE(loc.LoadJson(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    // Still answered from the table of SetUp, so a failed load must not clear or half replace what
    // was there.
    EXPECT_EQ(loc.Get("Texts.Ok"), "OK");
}

TEST_F(LocalizationTest, ReadsThePackagedTableByName) {
    // The process id keeps test programs running at the same time out of each other's folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("purrlot-loc-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(engine::Paths::WriteText(
        dir / "Localization.json",
        R"({"languages":["English","Korean"],"entries":{"Texts.Cancel":{"English":"Cancel"}}})"));
    // The assets folder is a setting for the whole process, so it is put back at the end for the
    // tests that follow.
    const auto saved = engine::Paths::AssetsDir();
    engine::Paths::SetAssetsDir(dir);
    LogCapture capture;
    // The name is given without its extension and resolves to the Localization.json written above.
    EXPECT_TRUE(loc.LoadAsset("Localization"));
    EXPECT_EQ(loc.Languages(), (std::vector<std::string>{"English", "Korean"}));
    EXPECT_EQ(loc.Get("Texts.Cancel"), "Cancel");
    EXPECT_FALSE(loc.LoadAsset("NoSuchTable"));
    EXPECT_EQ(loc.Get("Texts.Cancel"), "Cancel");  // the table stays
    EXPECT_FALSE(capture.errors.empty());
    engine::Paths::SetAssetsDir(saved);
    std::filesystem::remove_all(dir);
}

}  // namespace
