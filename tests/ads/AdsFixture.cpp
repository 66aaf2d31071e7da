/*
 * Drives the whole game headless for the advert tests, each in its own data folder. SetUp prepares
 * the folder and resets process-wide state; Boot configures the services, opens the engine and
 * plays through to the main scene. Restart closes all this and boots again with the folder left
 * alone, so stored data carries over. The engine and driver exist only from Boot to Close, so
 * helpers that play or look things up need Boot first.
 */
#include "AdsFixture.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/ads/AdController.h"
#include "game/ads/AdsManager.h"
#include "game/catalog/DBManager.h"
#include "game/catalog/Sqlite.h"
#include "game/dressup/DressUpScreen.h"
#include "game/dressup/MainCanvas.h"
#include "game/popup/AlertViewController.h"
#include "game/shell/ShellScenes.h"
#include "support/HeadlessGame.h"

namespace ads_test {

void AdsTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test runs going on side by side out of each other's folders.
    dir = std::filesystem::temp_directory_path() /
          (std::string("purrlot_ads_") + info->name() + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Paths::SetAssetsDir(PURRLOT_TEST_ASSETS_DIR);
    engine::Paths::SetPersistentDataDir(dir);
    engine::Preferences::Instance().Open(dir / "prefs.json");
    engine::Preferences::Instance().DeleteAll();
    game::DBManager::Env() = {};
    // Now is shared by the whole process and a test may pin it hours ahead, so it is put back both
    // here and in TearDown.
    game::AdsManager::Now = [] { return game::AdsManager::Clock::now(); };
    game::DressUpScreen::Register();
    game::ShellScenes::Register();
}

void AdsTest::TearDown() {
    // Close() saves the preferences, which live in the folder, so it comes before the folder is
    // removed.
    Close();
    game::AdsManager::Now = [] { return game::AdsManager::Clock::now(); };
    game::DBManager::Env() = {};
    std::filesystem::remove_all(dir);
}

void AdsTest::Open() {
    auto& loc = engine::Localization::Instance();
    loc.Reset();
    engine = testsupport::HeadlessEngine(width, height);
    ASSERT_TRUE(engine->ok());
    engine::UiEventSystem::EnsureFor(engine->world());
    driver = std::make_unique<engine::ScriptDriver>(*engine, PURRLOT_BIN_DIR "/../screenshots");
}

void AdsTest::Close() {
    if (engine) engine::Preferences::Instance().Save();
    // The driver was built on the engine and goes first; the services go after the engine, so
    // objects destroyed with it can still reach them.
    driver.reset();
    engine.reset();
    platform::Services::Get().Reset();
    engine::Localization::Instance().Reset();
}

void AdsTest::Boot(platform::DesktopAdFill fill, std::optional<bool> consent) {
    consent_ = consent;
    platform::DesktopOptions o;
    o.locale = "en-US";
    o.consent = consent;
    o.adFill = fill;
    platform::Services::Get().Configure(o);
    Open();
    engine->world().LoadScene("IntroScene");
    engine->world().ApplyPendingScene();
    ASSERT_TRUE(RunUntil([&] { return engine->world().activeScene() == "MainScene"; }, 20));
    // The screen starts, its adverts load (the slow fill takes longer).
    Seconds(fill == platform::DesktopAdFill::Slow ? 0.5 : 1.0);
}

void AdsTest::Restart(platform::DesktopAdFill fill) {
    Close();
    Boot(fill, consent_);
}

// The deadline is in engine time, which advances as frames are stepped, so a slow machine does not
// shorten the wait. A condition that already holds costs no frame.
bool AdsTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    const double end = engine::Time::time() + seconds;
    while (!condition()) {
        if (engine::Time::time() > end) return false;
        Frames(1);
    }
    return true;
}

void AdsTest::Tap(const std::string& path) {
    std::string error;
    ASSERT_TRUE(driver->Tap(path, &error)) << error;
}

engine::GameObject* AdsTest::Find(const std::string& path) const {
    return engine->world().Find(path);
}

void AdsTest::Shot(const std::string& name) {
    std::string error;
    if (!driver->Screenshot(name + ".png", &error)) ADD_FAILURE() << error;
}

platform::DesktopAdvertisingSdk& AdsTest::Sdk() {
    return *platform::Services::Get().DesktopAds();
}

game::AdsManager& AdsTest::Ads() {
    auto* m = game::AdsManager::Find(Find("MainCanvas"));
    EXPECT_TRUE(m);
    return *m;
}

game::AdController& AdsTest::Secret() {
    auto* go = engine->world().Find("LeftMenu/ButtonSecret", true);
    auto* c = go ? go->GetComponent<game::AdController>() : nullptr;
    EXPECT_TRUE(c);
    return *c;
}

game::MainCanvas& AdsTest::Main() {
    auto* c = Find("MainCanvas")->GetComponent<game::MainCanvas>();
    EXPECT_TRUE(c);
    return *c;
}

// A dismissed alert can still be found in the world until it is destroyed, so those on their way
// out are not counted.
int AdsTest::Alerts() const {
    int n = 0;
    for (auto* a : engine->world().FindObjectsOfType<game::AlertViewController>())
        if (!a->IsDestroying()) ++n;
    return n;
}

std::string AdsTest::AlertText() const {
    for (auto* a : engine->world().FindObjectsOfType<game::AlertViewController>())
        if (!a->IsDestroying() && a->messageLabel) return a->messageLabel->text();
    return "";
}

void AdsTest::DismissAlerts() {
    for (auto* a : engine->world().FindObjectsOfType<game::AlertViewController>())
        if (!a->IsDestroying()) a->Dismiss();
    Frames(2);
}

std::vector<std::string> AdsTest::AnalyticsLines() const {
    std::vector<std::string> lines;
    // Without a file the loop reads nothing, so a run that logged no event gives an empty list.
    std::ifstream in(dir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int AdsTest::AdItemRows(int itemSeq) const {
    // A separate connection reads what is stored in the file, not what the game holds in memory.
    // COUNT(*) yields a row even for no match, so 0 means not earned and 2 means earned twice.
    auto c = game::sql::Connection::Open(dir / "dressup.s3db");
    auto s = c.Prepare("SELECT COUNT(*) FROM TB_USER_AD_ITEM WHERE CAT_PARTS_ITEM_SEQ = ?",
                       {static_cast<std::int64_t>(itemSeq)});
    return s.Step() ? s.Int(0) : -1;
}

int AdsTest::AnAdItem() const {
    auto c = game::sql::Connection::Open(dir / "dressup.s3db");
    // Without an ORDER BY any advert item may come back, so tests must not count on a particular
    // one; 0 means there is none.
    auto s = c.Prepare("SELECT CAT_PARTS_ITEM_SEQ FROM TB_CAT_PARTS_ITEM WHERE IS_AD = 1 LIMIT 1");
    return s.Step() ? s.Int(0) : 0;
}

}  // namespace ads_test
