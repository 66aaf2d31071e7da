/*
 * Gives each text test its own data folder and plays the game in it through one engine and one
 * script driver. SetUp() points the paths, preferences and database settings at the folder; Open()
 * then prepares the catalog and the texts, builds the engine and the screen, and makes the driver,
 * so it must run before any helper that taps, types or looks at the cat. The typing helpers inject
 * input and step a frame, so its effect can be checked on return. StoredTexts() reads the database
 * itself instead of the game's objects. Restart() replaces the engine and driver but keeps the
 * folder.
 */
#include "TextFixture.h"

#include <unistd.h>

#include <atomic>

#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/render/PngCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"
#include "game/cat/CanvasCatPartsPrefab.h"
#include "game/cat/Cat.h"
#include "game/cat/CatPartsComponent.h"
#include "game/cat/TestInput.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/catalog/Sqlite.h"
#include "game/dressup/DressUpScreen.h"
#include "game/ui/UIInfo.h"
#include "platform/Services.h"
#include "support/HeadlessGame.h"

namespace text_test {

namespace fs = std::filesystem;

// The process id keeps test programs that run side by side apart, and the counter does the same
// for tests within one process: process 4242 uses purrlot-text-4242-0, then purrlot-text-4242-1.
void TextTest::SetUp() {
    static std::atomic<int> counter{0};
    root = fs::temp_directory_path() /
           ("purrlot-text-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids come round again, so a folder left by an earlier run may have this name.
    fs::remove_all(root);
    fs::create_directories(root / "data");
    engine::Paths::SetAssetsDir(PURRLOT_TEST_ASSETS_DIR);
    engine::Paths::SetPersistentDataDir(root / "data");
    engine::Preferences::Instance().Open(root / "prefs.json");
    engine::Preferences::Instance().DeleteAll();
    platform::Services::Get().Reset();
    auto& env = game::DBManager::Env();
    // The settings are shared by the whole process; clearing them all first keeps an earlier
    // test's values out of this one.
    env = {};
    env.persistentDataPath = root / "data";
    game::CatInfo::hashtableRemoveCatPartsKindSeq.clear();
}

// The driver was built on the engine, so it goes first. The engine goes before the shared settings
// and the folder it ran on.
void TextTest::TearDown() {
    driver.reset();
    engine.reset();
    game::DBManager::Env() = {};
    platform::Services::Get().Reset();
    engine::Localization::Instance().Reset();
    // With an error code, a folder that can't be removed doesn't throw out of the teardown.
    std::error_code ec;
    fs::remove_all(root, ec);
}

void TextTest::Open(int width, int height, const std::string& language) {
    // Kept so that Restart() can open the game with the same size and language.
    width_ = width, height_ = height, language_ = language;
    bool ok = false;
    // `ok` is read straight after the call, so this relies on Init() giving its answer before it
    // returns.
    game::DBManager().Init([&](bool answer) { ok = answer; });
    ASSERT_TRUE(ok);
    auto& loc = engine::Localization::Instance();
    loc.Reset();
    ASSERT_TRUE(loc.LoadAsset("Localization"));
    loc.SetLanguage(language);
    game::UIInfo::isBottomOpen = true;
    engine = testsupport::HeadlessEngine(width, height);
    ASSERT_TRUE(engine->ok());
    game::DressUpScreen::Build(engine->world());
    driver = std::make_unique<engine::ScriptDriver>(*engine);
    Frames(3);
}

// Unlike SetUp(), this doesn't delete the preferences or the folder, so settings and stored texts
// carry over. Pointers to parts of the old world must not be used afterwards.
void TextTest::Restart() {
    driver.reset();
    engine.reset();
    engine::Preferences::Instance().Open(root / "prefs.json");
    Open(width_, height_, language_);
}

void TextTest::Tap(const std::string& path) {
    std::string error;
    ASSERT_TRUE(driver->Tap(path, &error)) << error;
}

game::Cat& TextTest::cat() {
    // Looked up on each call, so it finds the current cat after a restart too. The screen must be
    // open.
    return *engine->world().Find("Cat")->GetComponent<game::Cat>();
}

engine::GameObject* TextTest::AddText() {
    game::Cat& c = cat();
    auto layers = c.dbManager->GetCatPartsSubItem(game::CatInfo::catPartsItemOverlayText,
                                                  game::CatInfo::MAIN_CAT_SLOT_SEQ);
    EXPECT_EQ(layers.size(), 1u);
    if (layers.empty()) return nullptr;
    c.dbManager->SaveCatPartsWithList(layers, game::CatInfo::MAIN_CAT_SLOT_SEQ);
    // The cat is loaded from the store again, so the new part is looked up by its group. Tests
    // should also fetch again any older part they still need.
    c.LoadCat();
    Frames(2);
    return TextPart(layers[0]->catPartsGroup);
}

std::vector<engine::GameObject*> TextTest::TextParts() {
    std::vector<engine::GameObject*> out;
    auto* layer = cat().hashtableCatPartsSubPrefab.at(0);
    // A part marked for destruction can still be among the children. Leaving it out keeps a part
    // from before a reload out of the result.
    for (auto* part : layer->children())
        if (!part->IsDestroying()) out.push_back(part);
    return out;
}

engine::GameObject* TextTest::TextPart(int group) {
    // Parts without a cat-parts component are passed over.
    for (auto* part : TextParts())
        if (const auto* c = game::CatPartsOf(part); c && c->catPartsGroup == group) return part;
    return nullptr;
}

void TextTest::TapPart(engine::GameObject* part) {
    ASSERT_NE(part, nullptr);
    Tap("Cat/Layer:00/" + part->name());
    Frames(2);
}

void TextTest::DragPart(engine::GameObject* part) {
    ASSERT_NE(part, nullptr);
    std::string error;
    ASSERT_TRUE(driver->RunLine("drag Cat/Layer:00/" + part->name() + " 0 150", &error)) << error;
    Frames(2);
}

void TextTest::Type(const std::string& utf8) {
    engine->input().InjectText(utf8);
    Frames(1);
}

void TextTest::Compose(const std::string& utf8) {
    // Text still being composed, as an IME previews it; an empty string clears it. Type() delivers
    // the committed text.
    engine->input().InjectComposition(utf8);
    Frames(1);
}

void TextTest::Key(engine::KeyCode key, engine::KeyMod mods) {
    // Press and release are both queued before the one frame, so the key doesn't stay down for
    // later steps.
    engine->input().InjectKey(key, true, mods);
    engine->input().InjectKey(key, false, mods);
    Frames(1);
}

std::vector<StoredText> TextTest::StoredTexts() {
    auto c = game::sql::Connection::Open(game::DBManager::WorkingCopyPath(), false);
    std::vector<StoredText> out;
    // Ordering by group gives the rows a fixed order, so tests can compare them by index.
    auto st = c.Prepare(
        "SELECT CAT_PARTS_GROUP, POSITION_X, POSITION_Y, OVER_TEXT, OVER_TEXT_COLOR, "
        "OVER_TEXT_STYLE, OVER_TEXT_SIZE FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = -2 AND "
        "CAT_PARTS_KIND_SEQ = 25 ORDER BY CAT_PARTS_GROUP");
    while (st.Step()) {
        StoredText t;
        t.group = st.Int(0);
        // Positions are stored as text; a NULL column reads as 0.
        t.x = game::DBManager::ParseFloatText(st.Text(1).value_or("0"));
        t.y = game::DBManager::ParseFloatText(st.Text(2).value_or("0"));
        t.text = st.Text(3).value_or("");
        t.color = st.Int(4);
        t.style = st.Int(5);
        t.size = st.Int(6);
        out.push_back(t);
    }
    return out;
}

void TextTest::Shot(const std::string& name) {
    const fs::path dir = "/tmp/issue13-shots";
    std::error_code ec;
    fs::create_directories(dir, ec);
    engine::png::Save(dir / (name + ".png"), engine->Screenshot());
}

// These three pass null through, so PrefabOf(TextPart(group)) gives null for a missing group and
// the test can check that.
game::CanvasCatPartsPrefab* PrefabOf(engine::GameObject* part) {
    return part ? part->GetComponent<game::CanvasCatPartsPrefab>() : nullptr;
}
game::TestInput* EditorOf(engine::GameObject* part) {
    return part ? part->GetComponent<game::TestInput>() : nullptr;
}
engine::InputField* FieldOf(engine::GameObject* part) {
    auto* p = PrefabOf(part);
    return p ? p->inputField : nullptr;
}

}  // namespace text_test
