/*
 * Drives the whole game without a window for the browse tests. Each test gets its own temporary
 * data folder and reset global state. StartGame then builds an engine and a script driver, loads
 * the intro and steps frames until the main scene is active. Taps and scripts go through the
 * driver, while checks read either the live scene tree or the database file, which is opened anew
 * for each query. Helpers that use the scene or the driver need a started game.
 */
#include "BrowseFixture.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/cat/Cat.h"
#include "game/cat/CatPartsComponent.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/catalog/Sqlite.h"
#include "game/dressup/DressUpScreen.h"
#include "game/dressup/MainCanvas.h"
#include "game/popup/AlertViewController.h"
#include "game/popup/PopupViews.h"
#include "game/shell/ShellScenes.h"
#include "platform/Services.h"
#include "support/HeadlessGame.h"

namespace browse_test {

namespace fs = std::filesystem;

// The test's name and the process id make up the folder name, so tests running in parallel
// processes do not share data. The paths and the emptied preferences are in place before StartGame
// builds an engine.
void DressUpTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() / fmt::format("purrlot_browse_{}_{}", info->name(), ::getpid());
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Paths::SetAssetsDir(PURRLOT_TEST_ASSETS_DIR);
    engine::Paths::SetPersistentDataDir(dir);
    engine::Preferences::Instance().Open(dir / "prefs.json");
    engine::Preferences::Instance().DeleteAll();
    game::DBManager::Env() = {};
    game::DressUpScreen::Register();
    game::ShellScenes::Register();
}

// The game stops before its services, its localization and finally its folder go away. The static
// tables are cleared as well, because they would outlive this test and leak hidden kinds into the
// next one in the same process.
void DressUpTest::TearDown() {
    engine::Preferences::Instance().SetWriter({});  // a test's writer may hold its locals
    StopGame();
    platform::Services::Get().Reset();
    engine::Localization::Instance().Reset();
    game::DBManager::Env() = {};
    game::CatInfo::hashtableRemoveCatPartsKindSeq.clear();
    // With an error code, a folder that cannot be deleted does not throw out of the teardown.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

void DressUpTest::StartGame(const std::string& language) {
    StopGame();
    platform::Services::Get().Reset();
    platform::DesktopOptions o;
    o.consent = true;
    platform::Services::Get().Configure(o);
    engine::Preferences::Instance().SetString("SettingLanguage", language);
    // The review prompt of a second start would cover the screen these tests play on.
    engine::Preferences::Instance().SetInt("isWriteReview", 1);
    engine::Localization::Instance().Reset();

    engine = testsupport::HeadlessEngine(540, 960);
    ASSERT_TRUE(engine->ok());
    engine::UiEventSystem::EnsureFor(engine->world());
    driver = std::make_unique<engine::ScriptDriver>(*engine, PURRLOT_BIN_DIR "/../screenshots");
    engine->world().LoadScene("IntroScene");
    engine->world().ApplyPendingScene();
    // The limit is measured on the engine's clock, counted from the start of this wait. A failed
    // assertion here returns from StartGame only; the test body goes on.
    const double end = engine::Time::time() + 15;
    while (engine->world().activeScene() != "MainScene") {
        ASSERT_LT(engine::Time::time(), end) << "the dress-up screen never opened";
        Frames(1);
    }
    Frames(3);
}

// The driver was built on a reference to the engine, so it goes first.
void DressUpTest::StopGame() {
    driver.reset();
    engine.reset();
}

void DressUpTest::Tap(const std::string& path) {
    std::string error;
    ASSERT_TRUE(driver->Tap(path, &error)) << error;
    Frames(2);
}

void DressUpTest::Run(const std::string& script) {
    const auto r = driver->RunScript(script);
    ASSERT_TRUE(r.ok) << r.message;
}

engine::GameObject* DressUpTest::Find(const std::string& path) const {
    return engine->world().Find(path);
}

game::Cat& DressUpTest::cat() const {
    return *Find("Cat")->GetComponent<game::Cat>();
}

game::MainCanvas& DressUpTest::mainCanvas() const {
    return *Find("MainCanvas")->GetComponent<game::MainCanvas>();
}

// Cells already marked for destruction can still be children after a rebuild; counting them would
// mix the old grid with the new.
std::vector<std::string> DressUpTest::GridCells() const {
    std::vector<std::string> names;
    for (auto* c : Find("ItemScrollContent")->children())
        if (!c->IsDestroying()) names.push_back(c->name());
    return names;
}

std::string DressUpTest::AlertMessage() const {
    auto popups = engine::GameObject::FindGameObjectsWithTag(game::POPUP_TAG);
    // Searched from the back, so with several popups the last live alert in the list gives the
    // text.
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        if ((*it)->IsDestroying()) continue;
        if (auto* a = (*it)->GetComponent<game::AlertViewController>())
            return a->messageLabel ? a->messageLabel->text() : "";
    }
    return "";
}

void DressUpTest::DismissAlert() {
    Tap("AlertView/Panel/OkButton");
    Frames(30);
}

// A row reads like "0|11|11001|5". The query sets no order, so the strings are sorted; it is text
// order ("10|" before "9|"), which is enough for comparing with ScreenRows.
std::vector<std::string> DressUpTest::StoredRows(int slot) const {
    auto c = game::sql::Connection::Open(WorkingCopy());
    auto q = c.Prepare(fmt::format(
        "SELECT CAT_PARTS_GROUP, CAT_PARTS_KIND_SEQ, CAT_PARTS_ITEM_SEQ, CAT_PARTS_SUB_ITEM_SEQ "
        "FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = {}",
        slot));
    std::vector<std::string> rows;
    while (q.Step())
        rows.push_back(fmt::format("{}|{}|{}|{}", q.Int(0), q.Int(1), q.Int(2), q.Int(3)));
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Builds the same row format from the parts under the cat and the background, so equality with
// StoredRows means screen and storage agree, duplicates included.
std::vector<std::string> DressUpTest::ScreenRows() const {
    std::vector<std::string> rows;
    for (const char* root : {"Cat", "Bg"}) {
        for (const auto* p : game::PartRecordsUnder(*Find(root))) {
            if (!p) continue;
            rows.push_back(fmt::format("{}|{}|{}|{}", p->catPartsGroup, p->catPartsKindSeq,
                                       p->catPartsItemSeq, p->catPartsSubItemSeq));
        }
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void DressUpTest::Exec(const std::string& sql) const {
    auto c = game::sql::Connection::Open(WorkingCopy());
    c.Exec(sql);
}

// A query that yields no row gives 0, the same as a count of 0.
int DressUpTest::QueryInt(const std::string& sql) const {
    auto c = game::sql::Connection::Open(WorkingCopy());
    auto q = c.Prepare(sql);
    return q.Step() ? q.Int(0) : 0;
}

void DressUpTest::Shot(const std::string& name) {
    std::string error;
    if (!driver->Screenshot("browse_" + name + ".png", &error)) ADD_FAILURE() << error;
}

}  // namespace browse_test
