// The whole start-up played headless: the intro screen's language choice, the opening, the
// database, consent, the advertising SDK and the move to the dress-up screen.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <thread>

#include "ShellFixture.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/catalog/Sqlite.h"
#include "game/dressup/DressUpScreen.h"
#include "game/popup/AlertViewController.h"
#include "game/popup/LoadingViewController.h"
#include "game/shell/GameManager.h"
#include "game/shell/IntroCanvas.h"
#include "game/shell/ShellScenes.h"
#include "game/shell/SoundManager.h"
#include "game/shell/StoreStart.h"
#include "platform/Services.h"

namespace {

// Answers like a consent service that has the player's answer already.
class AnsweredConsent : public platform::ConsentService {
  public:
    explicit AnsweredConsent(bool granted) : granted_(granted) {}
    void RequestConsentInfoUpdate(const platform::ConsentRequestParameters&,
                                  platform::ConsentCallback done) override {
        platform::Services::Get().MainThread().Post([this, done] {
            answeredAt = engine::Time::time();
            done(std::nullopt);
        });
    }
    platform::ConsentStatus Status() const override { return platform::ConsentStatus::Obtained; }
    bool CanRequestAds() const override { return granted_; }
    void LoadAndShowConsentFormIfRequired(platform::ConsentCallback done) override {
        platform::Services::Get().MainThread().Post([done] { done(std::nullopt); });
    }
    double answeredAt = -1;

  private:
    bool granted_;
};

// Answers through the main-thread queue without touching itself there, and counts what the
// game asks of it.
class QueuedConsent : public platform::ConsentService {
  public:
    explicit QueuedConsent(bool granted) : granted_(granted) {}
    void RequestConsentInfoUpdate(const platform::ConsentRequestParameters&,
                                  platform::ConsentCallback done) override {
        platform::Services::Get().MainThread().Post([done] { done(std::nullopt); });
    }
    platform::ConsentStatus Status() const override { return platform::ConsentStatus::Obtained; }
    bool CanRequestAds() const override {
        ++asked;
        return granted_;
    }
    void LoadAndShowConsentFormIfRequired(platform::ConsentCallback done) override {
        ++forms;
        platform::Services::Get().MainThread().Post([done] { done(std::nullopt); });
    }
    mutable int asked = 0;
    int forms = 0;

  private:
    bool granted_;
};

class CountingAds : public platform::AdvertisingSdk {
  public:
    void InitializeEventDispatcher() override {}
    void SetRaiseAdEventsOnMainThread(bool on) override { mainThread = on; }
    void Initialize(std::function<void(platform::AdInitializationStatus)> done) override {
        ++initializeCalls;
        platform::Services::Get().MainThread().Post([done] { done({true, "fake"}); });
    }
    bool IsInitialized() const override { return initializeCalls > 0; }
    void Raise(std::function<void()> e) override { e(); }
    int initializeCalls = 0;
    bool mainThread = false;
};

class StartupTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        game::DBManager::Env() = {};
        game::ShellScenes::Register();
        // The real table of the packaged assets.
        engine::Localization::Instance().Reset();
    }
    void TearDown() override {
        engine::Preferences::Instance().SetWriter({});
        game::DBManager::Env() = {};
        ShellTest::TearDown();
    }

    // consentGranted empty: the desktop consent service with its in-game form.
    void Start(const std::string& locale, std::optional<bool> consentGranted) {
        platform::DesktopOptions o;
        o.locale = locale;
        platform::Services::Get().Configure(o);
        if (consentGranted) {
            auto consent = std::make_unique<AnsweredConsent>(*consentGranted);
            consent_ = consent.get();
            platform::Services::Get().SetConsent(std::move(consent));
        }
        auto ads = std::make_unique<CountingAds>();
        ads_ = ads.get();
        platform::Services::Get().SetAds(std::move(ads));
        engine->world().LoadScene("IntroScene");
        engine->world().ApplyPendingScene();
    }

    // Steps frames until the condition holds (at most `seconds` of game time).
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10) {
        const double end = engine::Time::time() + seconds;
        while (!condition()) {
            if (engine::Time::time() > end) return false;
            Frames(1);
        }
        return true;
    }
    bool OnMainScene() const { return engine->world().activeScene() == "MainScene"; }

    AnsweredConsent* consent_ = nullptr;
    CountingAds* ads_ = nullptr;
};

}  // namespace

TEST_F(StartupTest, FirstRunInKoreanReachesTheDressUpScreen) {
    Start("ko-KR", true);
    Frames(2);
    EXPECT_EQ(engine::Preferences::Instance().GetString("SettingLanguage"), "Korean");
    EXPECT_EQ(engine::Localization::Instance().Language(), "Korean");
    Frames(20);
    Shot("intro_opening_ko");
    ASSERT_TRUE(RunUntil([&] { return OnMainScene(); }));
    EXPECT_EQ(ads_->initializeCalls, 1);
    EXPECT_TRUE(ads_->mainThread);
    EXPECT_EQ(engine::Preferences::Instance().GetInt("DB_VERSION"), 1);
    EXPECT_TRUE(Find("MainCanvas"));

    // The managers came along; a later duplicate removes itself and the first one stays.
    game::GameManager* first = game::GameManager::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->DressUpSettings().FolderName(), "PawlyDressUp");
    EXPECT_TRUE(game::SoundManager::Instance());
    engine::GameObject* second = engine::GameObject::Create("GameManager");
    second->AddComponent<game::GameManager>();
    Frames(1);
    EXPECT_EQ(game::GameManager::Instance(), first);
    EXPECT_EQ(engine->world().FindAll("GameManager").size(), 1u);
}

TEST_F(StartupTest, StoredLanguageWinsAndEmptyIsReplaced) {
    struct Case {
        const char* stored;
        const char* device;
        const char* expected;
    };
    for (const Case& c : {Case{"Spanish", "ko-KR", "Spanish"}, Case{"empty", "zh-CN", "English"},
                          Case{nullptr, "zh-Hant-TW", "ChineseTraditional"}}) {
        engine::Preferences::Instance().DeleteAll();
        if (c.stored) engine::Preferences::Instance().SetString("SettingLanguage", c.stored);
        Start(c.device, true);
        Frames(2);
        EXPECT_EQ(engine::Preferences::Instance().GetString("SettingLanguage"), c.expected)
            << c.device;
        EXPECT_EQ(engine::Localization::Instance().Language(), c.expected);
    }
}

TEST_F(StartupTest, DeniedConsentOpensTheScreenHalfASecondAfterTheAnswerWithoutTheSdk) {
    Start("en-US", false);
    // Skip the opening with a tap on the title.
    Frames(3);
    driver->TapAt({270, 300});
    ASSERT_TRUE(RunUntil([&] { return consent_->answeredAt >= 0; }, 3));
    const double answered = consent_->answeredAt;
    EXPECT_LT(answered, 1.0);  // the tap cut the 1.5-second opening short
    auto& audio = engine::Audio::Instance();
    ASSERT_TRUE(audio.Available());
    EXPECT_TRUE(audio.IsMusicPaused());  // paused from the loading on
    ASSERT_TRUE(RunUntil([&] { return OnMainScene(); }, 3));
    const double opened = engine::Time::time();
    EXPECT_GE(opened, answered + 0.5 - 1e-6);
    EXPECT_LE(opened, answered + 0.5 + 3.0 / 60);
    EXPECT_EQ(ads_->initializeCalls, 0);
    EXPECT_TRUE(audio.IsMusicPlaying());  // the music setting is on
}

TEST_F(StartupTest, ADatabaseFailureTellsThePlayerAndRetryGoesOnOnceItIsMended) {
    // A broken installation in Spanish, then one the player mends (as by reinstalling).
    const auto packaged = game::DBManager::Env().streamingAssetsPath;
    game::DBManager::Env().streamingAssetsPath = dir / "no-such-folder";
    Start("es-ES", true);
    auto* intro = Find("IntroCanvas")->GetComponent<game::IntroCanvas>();
    ASSERT_TRUE(RunUntil([&] { return intro->IsCatInfoStarted(); }, 3));
    Frames(120);
    EXPECT_EQ(Find("IntroCanvas/LoadingView"), nullptr);
    EXPECT_EQ(engine->world().activeScene(), "IntroScene");
    EXPECT_EQ(ads_->initializeCalls, 0);
    EXPECT_LT(consent_->answeredAt, 0);  // consent was never asked
    auto& audio = engine::Audio::Instance();
    EXPECT_FALSE(audio.IsMusicPlaying());  // stays paused

    // The player is told, in their language, and can act.
    auto* problem = Find("IntroCanvas/StartProblem");
    ASSERT_NE(problem, nullptr);
    auto* alert = problem->GetComponent<game::AlertViewController>();
    ASSERT_NE(alert, nullptr);
    auto& loc = engine::Localization::Instance();
    EXPECT_EQ(alert->messageLabel->text(), loc.Get("Texts.StartInstallBroken"));
    EXPECT_EQ(alert->okButtonLabel->text(), "Reintentar");
    EXPECT_EQ(alert->cancelButtonLabel->text(), loc.Get("UI.Exit"));
    Shot("intro_start_problem_es");
    Back();  // the back key cannot leave the question unanswered
    Frames(10);
    ASSERT_NE(Find("IntroCanvas/StartProblem"), nullptr);

    // Retry with the same fault asks again; once mended it goes on without a restart.
    Tap("IntroCanvas/StartProblem/Panel/OkButton");
    Frames(30);
    ASSERT_NE(Find("IntroCanvas/StartProblem"), nullptr);
    game::DBManager::Env().streamingAssetsPath = packaged;
    Tap("IntroCanvas/StartProblem/Panel/OkButton");
    ASSERT_TRUE(RunUntil([&] { return OnMainScene(); }, 4));
}

TEST_F(StartupTest, ExitOnTheStartProblemEndsTheRun) {
    game::DBManager::Env().streamingAssetsPath = dir / "no-such-folder";
    Start("en-US", true);
    ASSERT_TRUE(RunUntil([&] { return Find("IntroCanvas/StartProblem") != nullptr; }, 4));
    Frames(30);
    Tap("IntroCanvas/StartProblem/Panel/CancelButton");
    Seconds(1.5);
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(StartupTest, ARepairedCopyIsReportedBeforeTheGameGoesOn) {
    Start("en-US", true);
    ASSERT_TRUE(RunUntil([&] { return OnMainScene(); }, 4));
    // The working copy loses a catalog table; the player's main cat is still readable.
    {
        auto c = game::sql::Connection::Open(game::DBManager::WorkingCopyPath());
        c.Exec("DROP TABLE TB_CAT_PARTS_KIND;");
    }
    Start("en-US", true);
    ASSERT_TRUE(RunUntil([&] { return Find("IntroCanvas/StartNotice") != nullptr; }, 4));
    const auto& report = game::DBManager::LastStart();
    EXPECT_GT(report.keptCatParts, 0);
    auto* alert = Find("IntroCanvas/StartNotice")->GetComponent<game::AlertViewController>();
    EXPECT_NE(alert->messageLabel->text().find(std::to_string(report.keptCatParts)),
              std::string::npos);
    Frames(30);
    Shot("intro_start_repaired");
    Seconds(2);
    EXPECT_FALSE(OnMainScene());  // waits for the player's OK
    Tap("IntroCanvas/StartNotice/Panel/OkButton");
    ASSERT_TRUE(RunUntil([&] { return OnMainScene(); }, 4));
}

TEST_F(StartupTest, PreferencesThatCannotBeSavedAtStartAreToldAndKeptUntilTheyCanBe) {
    // The database copy fits; the preferences after it do not.
    bool full = true;
    int refused = 0;
    engine::Preferences::Instance().SetWriter(
        [&](const std::filesystem::path& p, std::string_view text, std::string* why) {
            if (!full) return engine::Paths::WriteText(p, text, why);
            ++refused;
            *why = "No space left on device";
            return false;
        });
    Start("en-US", true);
    ASSERT_TRUE(RunUntil([&] { return Find("IntroCanvas/StartNotice") != nullptr; }, 4));
    EXPECT_TRUE(game::DBManager::LastStart().savingBlocked);
    auto* alert = Find("IntroCanvas/StartNotice")->GetComponent<game::AlertViewController>();
    EXPECT_EQ(alert->messageLabel->text(),
              engine::Localization::Instance().Get("Texts.SavingNotPossible"));
    Frames(30);
    Shot("intro_start_prefs_refused");
    Tap("IntroCanvas/StartNotice/Panel/OkButton");
    ASSERT_TRUE(RunUntil([&] { return OnMainScene(); }, 4));
    Seconds(1);  // every frame tried again, quietly: the start has told the player
    EXPECT_GT(refused, 2);
    EXPECT_EQ(VisiblePopups(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json"));
    EXPECT_EQ(engine::Preferences::Instance().GetInt(std::string(game::DBManager::DB_VERSION_KEY)),
              1);

    full = false;  // space is freed: the next frame stores what the start changed
    Frames(1);
    EXPECT_FALSE(engine::Preferences::Instance().IsDirty());
    engine::Preferences::Instance().Open(dir / "prefs.json");
    EXPECT_EQ(engine::Preferences::Instance().GetInt(std::string(game::DBManager::DB_VERSION_KEY)),
              1);
}

TEST_F(StartupTest, FirstRunAsksWithTheConsentFormAndADeclineStillOpensTheScreen) {
    Start("ja-JP", std::nullopt);
    ASSERT_TRUE(RunUntil([&] { return Find("IntroCanvas/ConsentView/Panel/DeclineButton"); }, 4));
    Frames(30);
    Shot("consent_form_ja");
    EXPECT_FALSE(OnMainScene());  // the start-up waits for the answer
    Seconds(2);
    EXPECT_FALSE(OnMainScene());
    Tap("IntroCanvas/ConsentView/Panel/DeclineButton");
    const double answered = engine::Time::time();
    EXPECT_EQ(engine::Preferences::Instance().GetInt("ConsentAnswer"), 2);
    ASSERT_TRUE(RunUntil([&] { return OnMainScene(); }, 3));
    EXPECT_NEAR(engine::Time::time() - answered, 0.5, 3.0 / 60);
    EXPECT_EQ(ads_->initializeCalls, 0);

    // The next start remembers the answer: no form.
    platform::Services::Get().SetConsent(nullptr);
    Start("ja-JP", std::nullopt);
    ASSERT_TRUE(RunUntil([&] { return OnMainScene(); }, 4));
}

TEST_F(StartupTest, AConsentAnswerArrivingAfterItsServiceWasReplacedAsksTheLiveService) {
    Start("en-US", true);
    auto* intro = Find("IntroCanvas")->GetComponent<game::IntroCanvas>();
    platform::Services::Get().SetConsent(std::make_unique<QueuedConsent>(true));
    int completions = 0;
    intro->GatherConsent([&](std::optional<std::string>) { ++completions; });
    // The answer waits in the queue while the service is freed and another takes its place.
    auto replacement = std::make_unique<QueuedConsent>(false);
    QueuedConsent* live = replacement.get();
    platform::Services::Get().SetConsent(std::move(replacement));
    Frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_GE(live->asked, 1);
    EXPECT_EQ(live->forms, 1);
}

TEST_F(StartupTest, AQuestionOpenedDuringTheOpeningHoldsTheLoading) {
    Start("en-US", true);
    Frames(5);
    Tap("IntroCanvas/SafeArea/ExitButton");
    Seconds(3);
    auto* intro = Find("IntroCanvas")->GetComponent<game::IntroCanvas>();
    EXPECT_FALSE(intro->IsCatInfoStarted());
    EXPECT_EQ(VisiblePopups(), 1);
    Tap("IntroCanvas/AlertView/Panel/CancelButton");
    ASSERT_TRUE(RunUntil([&] { return OnMainScene(); }, 3));
}

namespace {

// The working copy's write, held until the test lets it go, as slow storage would hold it; it
// then writes, or fails as a full disk does.
struct HeldWrite {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false, released = false, fail = false;

    void Install() {
        game::DBManager::Env().writeFile = [this](const std::filesystem::path& path,
                                                  std::string_view bytes, std::string* why) {
            std::unique_lock lock(mutex);
            entered = true;
            changed.notify_all();
            changed.wait(lock, [this] { return released; });
            if (fail) {
                if (why) *why = "No space left on device";
                return false;
            }
            lock.unlock();
            return engine::Paths::WriteText(path, bytes, why);
        };
    }
    bool WaitEntered() {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [this] { return entered; });
    }
    void Release(bool failIt) {
        std::lock_guard lock(mutex);
        released = true;
        fail = failIt;
        changed.notify_all();
    }
};

}  // namespace

TEST_F(StartupTest, AStoreStillBeingPreparedWhenTheOpeningEndsKeepsTheLoadingUpUntilItAnswers) {
    struct Case {
        bool writeFails;
        const char* message;  // the start problem shown, or none: the dress-up screen opens
    };
    for (const Case& c : {Case{false, nullptr}, Case{true, "Texts.StartStorageFull"}}) {
        SCOPED_TRACE(c.writeFails ? "fails" : "writes");
        std::filesystem::remove(game::DBManager::WorkingCopyPath());
        HeldWrite held;
        held.Install();
        Start("en-US", true);
        auto* intro = Find("IntroCanvas")->GetComponent<game::IntroCanvas>();
        Frames(1);  // the intro screen starts the worker
        ASSERT_TRUE(held.WaitEntered());
        ASSERT_TRUE(RunUntil([&] { return intro->IsCatInfoStarted(); }, 3));
        Frames(60);  // a second more than the opening: the frames go on, the loading shows
        EXPECT_NE(Find("IntroCanvas/LoadingView"), nullptr);
        EXPECT_EQ(engine->world().activeScene(), "IntroScene");
        EXPECT_EQ(Find("IntroCanvas/StartProblem"), nullptr);
        held.Release(c.writeFails);
        if (!c.message) {
            ASSERT_TRUE(RunUntil([&] { return OnMainScene(); }, 4));
            EXPECT_TRUE(Find("MainCanvas"));
            continue;
        }
        ASSERT_TRUE(RunUntil([&] { return Find("IntroCanvas/StartProblem") != nullptr; }, 4));
        auto* alert = Find("IntroCanvas/StartProblem")->GetComponent<game::AlertViewController>();
        EXPECT_EQ(alert->messageLabel->text(), engine::Localization::Instance().Get(c.message));
        EXPECT_EQ(Find("IntroCanvas/LoadingView"), nullptr);
        // Once the storage takes the write again, Retry goes on.
        game::DBManager::Env().writeFile = nullptr;
        Frames(30);
        Tap("IntroCanvas/StartProblem/Panel/OkButton");
        ASSERT_TRUE(RunUntil([&] { return OnMainScene(); }, 4));
    }
}

TEST_F(StartupTest, LeavingDuringTheOpeningWaitsForTheStoreAndDropsItsAnswer) {
    HeldWrite held;
    held.Install();
    Start("en-US", true);
    Frames(3);
    ASSERT_TRUE(held.WaitEntered());
    // The worker is mid-write when the screen goes; the write ends a little later.
    std::thread storage([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        held.Release(false);
    });
    engine->world().Clear();
    storage.join();
    // The answer, if it was queued, finds nobody to tell.
    Frames(10);
    EXPECT_EQ(Find("IntroCanvas"), nullptr);
    EXPECT_EQ(engine->world().activeScene(), "IntroScene");

    // And the store the worker left is whole: the next start goes straight on.
    game::DBManager::Env().writeFile = nullptr;
    Start("en-US", true);
    ASSERT_TRUE(RunUntil([&] { return OnMainScene(); }, 4));
}

TEST_F(StartupTest, AStoreLockedByAnotherProgramTellsThePlayerAndRetryGoesOnOnceItIsFree) {
    Start("en-US", true);
    ASSERT_TRUE(RunUntil([&] { return OnMainScene(); }, 4));
    // The worker gives up on the lock soon, so the test does not wait the player's seconds.
    auto& settings = game::sql::Connection::Settings();
    const int timeout = settings.busyTimeoutMs;
    settings.busyTimeoutMs = 50;
    {
        auto other = game::sql::Connection::Open(game::DBManager::WorkingCopyPath());
        other.Exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;");
        Start("en-US", true);
        ASSERT_TRUE(RunUntil([&] { return Find("IntroCanvas/StartProblem") != nullptr; }, 4));
        auto* alert = Find("IntroCanvas/StartProblem")->GetComponent<game::AlertViewController>();
        EXPECT_EQ(alert->messageLabel->text(),
                  engine::Localization::Instance().Get("Texts.StartDataUnreadable"));
        other.Exec("COMMIT;");
    }
    settings.busyTimeoutMs = timeout;
    Frames(30);
    Tap("IntroCanvas/StartProblem/Panel/OkButton");
    ASSERT_TRUE(RunUntil([&] { return OnMainScene(); }, 4));
}

TEST_F(StartupTest, ThePicturesReadForTheMainCatAreTheOnesItsScreenShows) {
    game::DressUpScreen::Register();
    Start("en-US", true);
    ASSERT_TRUE(RunUntil([&] { return OnMainScene(); }, 4));
    Frames(2);  // the cat and the background place their parts when they start
    std::set<std::string> shown;
    for (const char* root : {"Cat", "Bg"}) {
        engine::GameObject* o = Find(root);
        ASSERT_NE(o, nullptr) << root;
        for (auto* r : o->GetComponentsInChildren<engine::SpriteRenderer>())
            if (r->sprite().Name().starts_with("Dress/")) shown.insert(r->sprite().Name());
    }
    game::DBManager db;
    const auto read = game::StoreStart::PicturesOf(db, game::CatInfo::MAIN_CAT_SLOT_SEQ);
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(std::set<std::string>(read.begin(), read.end()), shown);
    EXPECT_EQ(read.size(), shown.size());  // each once
}
