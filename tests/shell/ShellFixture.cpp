/*
 * Gives each shell test its own headless game and takes it apart afterwards. Set-up points the
 * paths and preferences at an empty temporary folder, resets the platform services and loads the
 * text table before it builds the engine and the script driver on top. Taps, the back key and
 * screenshots go through the driver, while lookups and the popup count read the engine's world
 * directly.
 */
#include "ShellFixture.h"

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/popup/PopupViews.h"
#include "platform/Services.h"
#include "support/HeadlessGame.h"

void ShellTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep test processes running side by side out of each other's
    // files.
    dir = std::filesystem::temp_directory_path() /
          (std::string("purrlot_shell_") + info->name() + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Paths::SetAssetsDir(PURRLOT_TEST_ASSETS_DIR);
    engine::Paths::SetPersistentDataDir(dir);
    engine::Preferences::Instance().Open(dir / "prefs.json");
    engine::Preferences::Instance().DeleteAll();
    platform::Services::Get().Reset();

    auto& loc = engine::Localization::Instance();
    loc.Reset();
    // The packaged table, as the player sees it.
    ASSERT_TRUE(loc.LoadAsset("Localization"));
    loc.SetLanguage("English");

    engine = testsupport::HeadlessEngine(width, height, maxAspect);
    ASSERT_TRUE(engine->ok());
    engine::UiEventSystem::EnsureFor(engine->world());
    driver = std::make_unique<engine::ScriptDriver>(*engine, PURRLOT_BIN_DIR "/../screenshots");
}

void ShellTest::TearDown() {
    // The driver was built on a reference to the engine, so it has to go first.
    driver.reset();
    engine.reset();
    platform::Services::Get().Reset();
    engine::Localization::Instance().Reset();
    std::filesystem::remove_all(dir);
}

engine::GameObject* ShellTest::MakeCanvas(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Canvas>();
    return go;
}

void ShellTest::Tap(const std::string& path) {
    std::string error;
    ASSERT_TRUE(driver->Tap(path, &error)) << error;
}

void ShellTest::Back() {
    std::string error;
    ASSERT_TRUE(driver->RunLine("back", &error)) << error;
}

engine::GameObject* ShellTest::Find(const std::string& path) const {
    return engine->world().Find(path);
}

int ShellTest::VisiblePopups() const {
    int n = 0;
    for (auto* go : engine->world().FindGameObjectsWithTag(game::POPUP_TAG)) {
        // A popup that is closing or hidden may still carry the tag, so neither kind is counted.
        if (!go->IsDestroying() && go->activeInHierarchy()) ++n;
    }
    return n;
}

void ShellTest::Shot(const std::string& name) {
    std::string error;
    if (!driver->Screenshot(name + ".png", &error)) ADD_FAILURE() << error;
}
