// The dress-up screen with a fully dressed cat (the first item of every kind, shipped pictures),
// headless on the software renderer at 1080x1920:
//  - LoadCat: tearing the cat down and building it again from the store, then the frame in
//    which the new parts start (pictures come from the asset cache after the first load);
//  - Frame: one steady frame of the screen (update, camera pass, overlays).
//
//   build/bin/bench_cat_screen
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "DressedCat.h"
#include "engine/app/Engine.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/scene/World.h"
#include "game/cat/Cat.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/dressup/DressUpScreen.h"

namespace {

namespace fs = std::filesystem;

struct Screen {
    fs::path root;
    std::unique_ptr<engine::Engine> engine;
    game::Cat* cat = nullptr;
    int parts = 0;

    Screen() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        root = fs::temp_directory_path() / ("purrlot-bench-cat-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data");
        engine::Paths::SetAssetsDir(PURRLOT_TEST_ASSETS_DIR);
        engine::Preferences::Instance().Open(root / "prefs.json");
        game::DBManager::Env().persistentDataPath = root / "data";
        game::DBManager db;
        db.Init([](bool) {});
        bench::DressFully(db);
        engine::EngineConfig config;
        config.width = 1080;
        config.height = 1920;
        config.headless = true;
        config.virtualClock = true;
        engine = std::make_unique<engine::Engine>(std::move(config));
        game::DressUpScreen::Build(engine->world());
        for (int i = 0; i < 3; ++i) engine->Step();
        cat = engine->world().Find("Cat")->GetComponent<game::Cat>();
        for (auto* sub : engine->world().Find("Cat")->children())
            parts += static_cast<int>(sub->childCount());
    }
    ~Screen() {
        engine.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

Screen& Shared() {
    static Screen s;
    return s;
}

void BM_LoadCat(benchmark::State& state) {
    auto& s = Shared();
    for (auto _ : state) {
        s.cat->LoadCat();
        s.engine->Step();
    }
    state.counters["parts"] = s.parts;
}
BENCHMARK(BM_LoadCat)->Unit(benchmark::kMillisecond);

void BM_Frame(benchmark::State& state) {
    auto& s = Shared();
    for (auto _ : state) s.engine->Step();
    state.counters["parts"] = s.parts;
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
