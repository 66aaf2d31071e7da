// Overlay text as the player types it: stored on a placed text layer, read back unchanged, then
// laid out and drawn by the text renderer in the style the text carries.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/text/TextRenderer.h"
#include "game/cat/CatParts.h"
#include "game/catalog/DBManager.h"
#include "tests/catalog/CatalogFixtureDb.h"

namespace {
game::DBManager& Store() {
    static game::DBManager db = [] {
        engine::log::SetSink([](bool, std::string_view, void*) {}, nullptr);
        const auto dir =
            std::filesystem::path("/dev/shm") / ("purrlot-fuzz-text-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::Paths::SetAssetsDir(PURRLOT_TEST_ASSETS_DIR);
        engine::Preferences::Instance().Open(dir / "prefs.json");
        game::DBManager::Env().persistentDataPath = dir;
        game::sql::Connection::Settings().synchronous = "OFF";  // tmpfs; speed over power loss
        std::filesystem::remove(game::DBManager::WorkingCopyPath());
        catalog_test::BuildCatalogDb(game::DBManager::WorkingCopyPath());
        return game::DBManager();
    }();
    return db;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > 512) return 0;
    auto& db = Store();
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    game::CatParts p;
    p.catPartsKindType = game::CatPartsKindType::OverlayText;
    p.catPartsGroup = 5;
    p.catSlotSeq = -2;
    p.catPartsKindSeq = 25;
    p.catPartsItemSeq = 50;
    p.catPartsSubItemSeq = 47;
    p.overText = text;
    p.overTextColor = data[0] % 8;
    p.overTextStyle = data[1] & 1;
    p.overTextSize = data[1] >> 1 & 3;
    db.DeleteCatPartsWithCatSlotSeq(-2);
    db.AddCatParts(p);
    std::string stored;
    bool found = false;
    for (const auto& l : db.GetListMainWearCatParts(false)) {
        if (l && l->catPartsGroup == 5) {
            stored = l->overText.value_or("");
            found = true;
        }
    }
    if (!found || stored != text) std::abort();  // the text must come back as typed

    // Small sizes: the same layout and drawing code, far fewer pixels per run.
    engine::TextStyle style;
    style.pixelSize = 8 + 4 * p.overTextSize;
    style.bold = p.overTextStyle == 1;
    const auto layout = engine::TextRenderer::Layout(stored, style, 40 + data[0] % 120);
    (void)engine::TextRenderer::Render(layout, style, engine::HAlign::Center, 60);
    return 0;
}
