/*
 * Sets up a private world for each capture test and plays the player's part in it. SetUp points
 * the game's shared settings (paths, preferences, database environment, services, language, clock)
 * at a temporary folder, and TearDown puts them back. Open must come before the helpers that tap,
 * step or look into the world, because it creates the engine and the script driver they use. The
 * album and GIF readers at the end work on files alone, so tests can check results apart from the
 * screen.
 */
#include "CaptureFixture.h"

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/render/PngCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/capture/CaptureFiles.h"
#include "game/catalog/DBManager.h"
#include "game/dressup/DressUpScreen.h"
#include "game/dressup/MainCanvas.h"
#include "game/popup/AlertViewController.h"
#include "game/ui/UIInfo.h"
#include "platform/Services.h"
#include "support/HeadlessGame.h"

namespace capture_test {

namespace fs = std::filesystem;

void CaptureTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name and the process id keep tests that run side by side out of each other's
    // folders.
    root_ = fs::temp_directory_path() /
            (std::string("purrlot_capture_") + info->name() + "_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    pictures_ = root_ / "Pictures";
    data_ = root_ / "data";
    fs::create_directories(data_);
    engine::Paths::SetAssetsDir(PURRLOT_TEST_ASSETS_DIR);
    engine::Paths::SetPersistentDataDir(data_);
    engine::Preferences::Instance().Open(root_ / "prefs.json");
    engine::Preferences::Instance().DeleteAll();
    auto& env = game::DBManager::Env();
    env = {};
    env.persistentDataPath = data_;
    game::UIInfo::isBottomOpen = true;

    auto& services = platform::Services::Get();
    services.Reset();
    auto links = std::make_unique<RecordingLinks>();
    // Services owns the opener from the next line on. This plain pointer is good only until
    // SetLinks or Reset replaces it.
    links_ = links.get();
    services.SetLinks(std::move(links));
    // Never the player's own pictures folder.
    services.SetGallery(std::make_unique<platform::DesktopGallerySaver>(pictures_));

    auto& loc = engine::Localization::Instance();
    loc.Reset();
    ASSERT_TRUE(loc.LoadAsset("Localization"));
    loc.SetLanguage("English");
    game::CaptureFiles::Clock() = {};
}

void CaptureTest::TearDown() {
    // The driver was built on the engine, so it goes first.
    driver_.reset();
    engine_.reset();
    game::DBManager::Env() = {};
    game::CaptureFiles::Clock() = {};
    platform::Services::Get().Reset();
    engine::Localization::Instance().Reset();
    // With an error code the clean-up doesn't throw when a file can't be removed.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

void CaptureTest::Open(int width, int height, bool closePanel) {
    bool ok = false;
    // The answer is read straight after the call, so Init has to call back before it returns.
    game::DBManager().Init([&](bool answer) { ok = answer; });
    ASSERT_TRUE(ok);
    engine_ = testsupport::HeadlessEngine(width, height);
    ASSERT_TRUE(engine_->ok());
    engine::UiEventSystem::EnsureFor(engine_->world());
    game::DressUpScreen::Build(engine_->world());
    driver_ = std::make_unique<engine::ScriptDriver>(*engine_, root_ / "shots");
    Frames(3);
    if (!closePanel) return;
    // The picture buttons are in the closed panel's column: the player lowers the panel.
    Tap("ButtonUpDown");
    // Lowering the panel takes time; the closed menu becoming active marks its end, with 600
    // frames as the limit.
    ASSERT_TRUE(StepUntil([&] { return main().goRightCloseMenu->activeInHierarchy(); }, 600));
    Frames(2);
}

void CaptureTest::Tap(const std::string& path) {
    std::string error;
    // A failed ASSERT leaves only this helper: the calling test goes on with its next line.
    ASSERT_TRUE(driver_->Tap(path, &error)) << error;
}

game::MainCanvas& CaptureTest::main() {
    auto* root = world().Find("MainCanvas");
    auto* m = root ? root->GetComponent<game::MainCanvas>() : nullptr;
    EXPECT_NE(m, nullptr);
    return *m;
}

// Other popups carry the same tag, so only objects with an alert controller count, and none
// already being destroyed.
int CaptureTest::Alerts() {
    int n = 0;
    for (auto* o : world().FindGameObjectsWithTag("GamePopup"))
        if (!o->IsDestroying() && o->GetComponent<game::AlertViewController>()) ++n;
    return n;
}

std::string CaptureTest::AlertMessage() {
    for (auto* o : world().FindGameObjectsWithTag("GamePopup")) {
        auto* a = o->IsDestroying() ? nullptr : o->GetComponent<game::AlertViewController>();
        if (a && a->messageLabel) return a->messageLabel->text();
    }
    return "";
}

// Answers every open alert with OK, then steps two frames so that they are gone before the test
// looks again.
void CaptureTest::CloseAlert() {
    for (auto* o : world().FindGameObjectsWithTag("GamePopup"))
        if (auto* a = o->GetComponent<game::AlertViewController>()) a->OnPressOKButton();
    Frames(2);
}

std::vector<std::string> CaptureTest::AlbumFiles() const {
    std::vector<std::string> out;
    std::error_code ec;
    // A missing album gives an error code and an empty loop, so "no folder" and "no files" read
    // the same.
    for (const auto& e : fs::directory_iterator(Album(), ec)) out.push_back(e.path().filename());
    // Directory order is unspecified. Sorted by bytes, '-' comes before '.', so "x-2.png" stands
    // before "x.png".
    std::sort(out.begin(), out.end());
    return out;
}

void CaptureTest::FixClock(int year, int month, int day, int hour, int minute, int second) {
    // Returns the same time on every call, so two saves fall in the same second. A std::tm counts
    // years from 1900 and months from 0: March 2025 is 125 and 2.
    game::CaptureFiles::Clock() = [=] {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = second;
        return t;
    };
}

std::vector<std::uint8_t> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool DecodeGif(const std::vector<std::uint8_t>& bytes, DecodedGif& out) {
    // Thirteen bytes are the signature (6) and the logical screen descriptor (7), which the size
    // is read from below.
    if (bytes.size() < 13 || std::string(bytes.begin(), bytes.begin() + 6) != "GIF89a")
        return false;
    // Low byte first: 0x0E, 0x01 gives 14 + 256 = 270.
    out.width = bytes[6] | (bytes[7] << 8);
    out.height = bytes[8] | (bytes[9] << 8);
    const std::string text(bytes.begin(), bytes.end());
    // Only the presence of the looping extension is checked, not its repeat count.
    out.loops = text.find("NETSCAPE2.0") != std::string::npos;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands rw over: SDL_image closes it, also when loading fails.
    IMG_Animation* anim = IMG_LoadAnimation_RW(rw, 1);
    if (!anim) return false;
    out.frames = anim->count;
    for (int i = 0; i < anim->count; ++i) {
        out.delays.push_back(anim->delays[i]);
        out.images.push_back(engine::png::FromSurface(anim->frames[i]));
    }
    // The surfaces belong to anim, so it is freed only after each has been converted.
    IMG_FreeAnimation(anim);
    return true;
}

}  // namespace capture_test
