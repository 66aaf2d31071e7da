// The settings view as the player uses it: switches, the language list and the terms link.
#include "ShellFixture.h"
#include "engine/audio/Audio.h"
#include "engine/core/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/DressUpSettings.h"
#include "game/shell/SettingViewController.h"
#include "game/shell/SoundManager.h"
#include "platform/Services.h"

using game::SettingViewController;

namespace {

// Stands in for the platform's link opener. It keeps each url in call order and reports success,
// so a test can compare what the view asked to open with the settings.
class RecordingLinks : public platform::LinkOpener {
  public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

// Adds to the shell fixture what the settings view is tested with: English as the stored language,
// an initialised SoundManager and a screen canvas.
class SettingViewTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Stored only after the base set-up, which empties the preferences and would wipe the key.
        engine::Preferences::Instance().SetString("SettingLanguage", "English");
        sound = engine::GameObject::Create("SoundManager")->AddComponent<game::SoundManager>();
        sound->Init();
        canvas = MakeCanvas();
    }
    // Steps 30 frames after showing the view, half a second of game time at 60 frames a second, so
    // the caller gets a view that has been running.
    SettingViewController* Open() {
        auto* v = SettingViewController::Show(canvas);
        Frames(30);
        return v;
    }
    std::string Label(const std::string& path) {
        auto* go = Find(path);
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    game::SoundManager* sound = nullptr;
    engine::GameObject* canvas = nullptr;
};

// Ends in a slash so that a child's path can be appended. Callers wrap it in std::string first,
// because two C strings cannot be joined with +.
constexpr const char* kPanel = "Canvas/SettingView/Panel/";

}  // namespace

TEST_F(SettingViewTest, SwitchesWriteTheirKeysAndTakeEffectAtOnce) {
    auto& prefs = engine::Preferences::Instance();
    auto& audio = engine::Audio::Instance();
    ASSERT_TRUE(audio.Available());
    auto* v = Open();
    EXPECT_TRUE(v->isOnBgm && v->isOnSoundEffect && v->isOnCatPartsAnim);  // fresh install
    EXPECT_EQ(v->imageButtonBgm->gameObject().GetComponent<engine::Image>(), v->imageButtonBgm);
    Shot("settings_en");
    EXPECT_TRUE(audio.IsMusicPlaying());

    Tap(std::string(kPanel) + "BgmRow/Switch");
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(prefs.GetInt("SettingBgm", -1), 0);
    EXPECT_TRUE(audio.IsMusicPaused());
    Tap(std::string(kPanel) + "BgmRow/Switch");
    EXPECT_EQ(prefs.GetInt("SettingBgm", -1), 1);
    EXPECT_TRUE(audio.IsMusicPlaying());

    // Effects off: the switch's own click is the last sound; the music plays on.
    Tap(std::string(kPanel) + "SoundEffectRow/Switch");
    EXPECT_EQ(prefs.GetInt("SettingSoundEffect", -1), 0);
    // Taken after the tap that turned effects off, so that tap's click is already in the count and
    // the next switch must leave the number unchanged.
    const int shots = audio.OneShotsStarted();
    Tap(std::string(kPanel) + "CatPartsAnimRow/Switch");
    EXPECT_EQ(prefs.GetInt("SettingCatPartsAnim", -1), 0);
    EXPECT_EQ(audio.OneShotsStarted(), shots);
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_FALSE(v->isOnCatPartsAnim);
}

TEST_F(SettingViewTest, AnyStoredValueButOneReadsAsOff) {
    auto& prefs = engine::Preferences::Instance();
    // 2 is neither of the values the switches write, so it tells a test for exactly one from a
    // test for non-zero, which would read it as on.
    prefs.SetInt("SettingBgm", 2);
    prefs.SetInt("SettingSoundEffect", 0);
    prefs.SetInt("SettingCatPartsAnim", 1);
    auto* v = Open();
    EXPECT_FALSE(v->isOnBgm);
    EXPECT_FALSE(v->isOnSoundEffect);
    EXPECT_TRUE(v->isOnCatPartsAnim);
    // Toggling from "2" writes a plain 1.
    Tap(std::string(kPanel) + "BgmRow/Switch");
    EXPECT_EQ(prefs.GetInt("SettingBgm"), 1);
}

TEST_F(SettingViewTest, ChoosingALanguageRelabelsAtOnceAndClosesTheList) {
    auto* v = Open();
    EXPECT_EQ(Label(std::string(kPanel) + "LanguageButton/Label"), "English");
    Tap(std::string(kPanel) + "LanguageButton");
    Frames(2);
    ASSERT_TRUE(Find("Canvas/SettingView/LanguageContent"));
    // Looks the row up anew on each call and does not check the result, so the list must be active
    // when this is called.
    auto rowColor = [&](int i) {
        return Find("Canvas/SettingView/LanguageContent/Panel/Rows/Language" + std::to_string(i) +
                    "/Label")
            ->GetComponent<engine::Text>()
            ->color();
    };
    // Kept for its two colours, colorS for the chosen row and colorN for the others. It is used
    // again after the list closes, which works because the list is hidden and not destroyed.
    auto* english = Find("Canvas/SettingView/LanguageContent/Panel/Rows/Language0")
                        ->GetComponent<game::LanguagePrefab>();
    EXPECT_EQ(rowColor(0), english->colorS);  // the start-up language is highlighted
    EXPECT_EQ(rowColor(2), english->colorN);
    Shot("settings_language_list");

    Tap("Canvas/SettingView/LanguageContent/Panel/Rows/Language2");  // Korean
    EXPECT_EQ(engine::Preferences::Instance().GetString("SettingLanguage"), "Korean");
    EXPECT_EQ(engine::Localization::Instance().Language(), "Korean");
    EXPECT_EQ(v->selectedLanguage, "Korean");
    EXPECT_EQ(Label(std::string(kPanel) + "LanguageButton/Label"), "한국어");
    EXPECT_EQ(Find("Canvas/SettingView/LanguageContent"), nullptr);  // hidden
    // The extra true makes the lookup include inactive objects. The plain Find above returned
    // null, so the two together show that the list still exists but is switched off.
    auto* list = engine->world().Find("Canvas/SettingView/LanguageContent", true);
    ASSERT_TRUE(list);
    // Switched on by hand, without the button, because rowColor finds active rows only. The
    // highlight must have moved from row 0 to row 2 already.
    list->SetActive(true);
    EXPECT_EQ(rowColor(2), english->colorS);
    EXPECT_EQ(rowColor(0), english->colorN);
    list->SetActive(false);
    Frames(2);
    Shot("settings_ko");
}

TEST_F(SettingViewTest, TermsOpenInTheBrowserAndCloseDismisses) {
    auto links = std::make_unique<RecordingLinks>();
    // Taken before the move, since the services own the opener from then on. The pointer holds as
    // long as they keep it.
    auto* recorded = links.get();
    platform::Services::Get().SetLinks(std::move(links));
    Open();
    Tap(std::string(kPanel) + "TermsButton");
    ASSERT_EQ(recorded->opened.size(), 1u);
    EXPECT_EQ(recorded->opened[0], game::DressUpSettings::LoadPackaged().Terms());
    Tap(std::string(kPanel) + "CloseButton");
    Frames(1);
    EXPECT_EQ(VisiblePopups(), 0);
}

// The consent answer is not for good: the privacy options ask again, and the form links the
// privacy policy of the settings (telling the player when no browser opens it).
TEST_F(SettingViewTest, PrivacyOptionsChangeTheConsentAnswerAndTheFormLinksThePolicy) {
    // Records the url whether or not it reports success, and lets the test turn success off
    // halfway through.
    struct Links : RecordingLinks {
        bool Open(const std::string& url) override {
            RecordingLinks::Open(url);
            return works;
        }
        bool works = true;
    };
    auto links = std::make_unique<Links>();
    auto* recorded = links.get();
    platform::DesktopOptions o;
    o.consent = true;  // answered "granted" at the first start
    platform::Services::Get().Configure(o);
    platform::Services::Get().SetLinks(std::move(links));
    auto& consent = platform::Services::Get().Consent();
    consent.RequestConsentInfoUpdate({}, nullptr);
    // The test has to start from a granted answer, or the refusal after declining would prove
    // nothing.
    ASSERT_TRUE(consent.CanRequestAds());
    auto& prefs = engine::Preferences::Instance();

    Open();
    Tap(std::string(kPanel) + "PrivacyButton");
    Frames(30);
    ASSERT_TRUE(Find("Canvas/ConsentView/Panel/DeclineButton"));
    Tap("Canvas/ConsentView/Panel/PolicyButton");
    ASSERT_EQ(recorded->opened.size(), 1u);
    EXPECT_EQ(recorded->opened[0], game::DressUpSettings::LoadPackaged().Policy());
    // From here the same button meets an opener that returns false, which must bring up the alert.
    recorded->works = false;
    Tap("Canvas/ConsentView/Panel/PolicyButton");
    Frames(30);
    EXPECT_EQ(Label("Canvas/ConsentView/AlertView/Panel/Message"),
              engine::Localization::Instance().Get("UI.LinkFailed"));
    Tap("Canvas/ConsentView/AlertView/Panel/OkButton");
    Frames(30);

    Tap("Canvas/ConsentView/Panel/DeclineButton");
    Frames(2);
    EXPECT_FALSE(consent.CanRequestAds());
    // The live service and the stored answer are both checked: declining leaves 2 under the key,
    // and agreeing further down leaves 1.
    EXPECT_EQ(prefs.GetInt("ConsentAnswer"), 2);
    // And back again.
    Tap(std::string(kPanel) + "PrivacyButton");
    Frames(30);
    Tap("Canvas/ConsentView/Panel/AgreeButton");
    Frames(2);
    EXPECT_TRUE(consent.CanRequestAds());
    EXPECT_EQ(prefs.GetInt("ConsentAnswer"), 1);
}
