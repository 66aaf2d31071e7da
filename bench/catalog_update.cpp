// The catalog update (`purrlot --update-catalog`) on generated tables of N item rows with one
// position row each, against the fixture catalog: the time of DBUpdateTest, CSV reading and the
// one-transaction batch included. The batch is prepared statement by statement from its tail,
// so the time grows linearly with N.
//
//   build/bin/bench_catalog_update --benchmark_filter='Update/200000'
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fmt/format.h>
#include <filesystem>
#include <fstream>

#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "game/catalog/DBManager.h"
#include "tests/catalog/CatalogFixtureDb.h"

namespace {

namespace fs = std::filesystem;

void Update(benchmark::State& state) {
    const auto rows = static_cast<int>(state.range(0));
    const fs::path root =
        fs::temp_directory_path() / fmt::format("purrlot-bench-update-{}", getpid());
    fs::remove_all(root);
    fs::create_directories(root / "assets" / "Data");
    fs::create_directories(root / "data");
    {
        std::ofstream items(root / "assets" / "Data" / "item.csv");
        std::ofstream positions(root / "assets" / "Data" / "sub_item_position.csv");
        items << "item_seq,kind_seq,item_number,is_ad\n";
        positions << "item_seq,sub_item_seq,x,y\n";
        for (int i = 0; i < rows; ++i) {
            items << 1000 + i << ",12," << i % 10000 << "," << i % 2 << "\n";
            positions << 1000 + i << ",16," << i % 1080 << "," << i % 1920 << "\n";
        }
    }
    engine::Paths::SetAssetsDir(root / "assets");
    engine::Preferences::Instance().Open(root / "prefs.json");
    auto& env = game::DBManager::Env();
    env = {};
    env.persistentDataPath = root / "data";
    game::DBManager db;
    for (auto _ : state) {
        state.PauseTiming();
        catalog_test::BuildCatalogDb(game::DBManager::WorkingCopyPath().string() + ".new");
        fs::rename(game::DBManager::WorkingCopyPath().string() + ".new",
                   game::DBManager::WorkingCopyPath());
        state.ResumeTiming();
        const auto summary = db.DBUpdateTest();
        benchmark::DoNotOptimize(summary.items);
    }
    state.counters["rows"] = rows;
    env = {};
    fs::remove_all(root);
}
BENCHMARK(Update)
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
