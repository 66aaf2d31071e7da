// The store's work per player action, on a working copy with 100 saved slots:
//  - one pick on the main cat as the composition does it (delete the replaced group, read the
//    item's layers with the next group, insert them, recompute the hidden kinds), each step on a
//    connection of its own; beside it the same statements on one open connection in one
//    transaction (the floor for this work) and the ratio;
//  - saving a fully dressed cat into a slot (one transaction).
// Each benchmark argument is one journal/sync configuration; counters give medians in ms.
//
//   build/bin/bench_catalog_store
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/core/Preferences.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "tests/catalog/CatalogFixtureDb.h"

namespace {

namespace fs = std::filesystem;
using game::CatParts;
using game::sql::Connection;
using Clock = std::chrono::steady_clock;

// Measures what the store costs under different SQLite journal and sync settings. Each benchmark
// run picks one configuration by index, puts it into the global connection settings, and builds a
// fresh catalog with filled slots before any timing. An iteration then times a pick, its floor and
// a slot save with separate clocks, and the medians become counters. Pick and floor work on the
// same main cat and hand over the group number, so each deletes what the other inserted and the
// table does not grow.
struct Config {
    const char* name;
    const char* journal;
    const char* sync;
    bool checkpointOnClose;
    int walAutocheckpoint = 0;
};
// The position in this array is the benchmark argument. Rows that leave out the last field get
// walAutocheckpoint 0.
const Config kConfigs[] = {
    {"DELETE+FULL (chosen, SQLite's default)", "DELETE", "FULL", true},
    {"DELETE+NORMAL", "DELETE", "NORMAL", true},
    {"TRUNCATE+FULL", "TRUNCATE", "FULL", true},
    {"PERSIST+FULL", "PERSIST", "FULL", true},
    {"WAL+NORMAL, checkpoint on close", "WAL", "NORMAL", true},
    {"WAL+NORMAL, no checkpoint on close", "WAL", "NORMAL", false},
    {"WAL+NORMAL, no checkpoint on close, autocheckpoint 16", "WAL", "NORMAL", false, 16},
    {"WAL+FULL, no checkpoint on close", "WAL", "FULL", false},
    {"DELETE+OFF (not safe on power loss)", "DELETE", "OFF", true},
};

// The kind number fills both the kind type and the kind sequence, so the two always agree. The
// position is the same for each part.
CatParts Part(int group, int slot, int kind, int item, int sub) {
    CatParts p;
    p.catPartsKindType = static_cast<game::CatPartsKindType>(kind);
    p.catPartsGroup = group;
    p.catSlotSeq = slot;
    p.catPartsKindSeq = kind;
    p.catPartsItemSeq = item;
    p.catPartsSubItemSeq = sub;
    p.positionX = 0.05f;
    p.positionY = -7.08f;
    return p;
}

using Tree = catalog_test::PartsTree;

// A fully dressed cat: one item on every kind that has a layer, 40 layers.
Tree DressedCat(int slot) {
    // Layers of one kind share a group. The skipped kinds do not advance the counter, so the 30
    // remaining kinds get groups 1 to 30 without a hole.
    Tree t;
    int group = 1;
    for (int kind = 2; kind <= 33; ++kind) {
        if (kind == 24 || kind == 25) continue;
        for (auto sub : game::SubItemTypesOfKind(kind)) {
            t.parts.push_back(Part(group, slot, kind, 1, static_cast<int>(sub)));
        }
        ++group;
    }
    return t;
}

// For 300 samples this is index 150, the upper of the two middle values.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct World {
    fs::path root;
    World(const Config& c) {
        // Lies under the current directory, so the sync costs measured are those of the disk the
        // benchmark is started from.
        root = fs::current_path() / fmt::format("catalog-bench-{}", ::getpid());
        fs::remove_all(root);
        fs::create_directories(root / "assets" / "StreamingAssets");
        fs::create_directories(root / "data");
        catalog_test::BuildCatalogDb(root / "assets" / "StreamingAssets" / "dressup.s3db");
        engine::Preferences::Instance().Open(root / "prefs.json");
        auto& env = game::DBManager::Env();
        env.persistentDataPath = root / "data";
        env.streamingAssetsPath = root / "assets" / "StreamingAssets";
        // The settings are global and must be in place before Init, so that the store is started
        // and filled under the configuration being measured.
        auto& s = Connection::Settings();
        s.journalMode = c.journal;
        s.synchronous = c.sync;
        s.checkpointOnClose = c.checkpointOnClose;
        s.walAutocheckpoint = c.walAutocheckpoint;
        game::DBManager db;
        bool ok = false;
        db.Init([&](bool r) { ok = r; });
        if (!ok) throw std::runtime_error("the store did not start");
        // At 40 layers a slot this puts 4,000 rows into the store, so the statements run against a
        // filled table.
        for (int slot = 1; slot <= 100; ++slot) {
            Tree cat = DressedCat(slot);
            db.SaveCatSlotWithGo(slot, {&cat});
        }
    }
    // Puts the globals back to their defaults, so nothing from this configuration carries over
    // into the next.
    ~World() {
        game::DBManager::Env() = {};
        Connection::Settings() = {};
        fs::remove_all(root);
    }
};

void BM_Store(benchmark::State& state) {
    const Config& config = kConfigs[state.range(0)];
    // Built outside the timed loop, and declared before `db` so that it is destroyed after it.
    World world(config);
    game::DBManager db;
    const int main = game::CatInfo::MAIN_CAT_SLOT_SEQ;
    auto hatKind = std::make_shared<game::CatPartsKind>(11, "kind_11");
    auto hat = std::make_shared<game::CatPartsItem>(30, hatKind, "0001", false, false, false, false,
                                                    0, 0, false, game::CatPartsItemTheme::NONE);
    std::vector<double> pick, floor, save;
    // Stands for no group yet: numbering by MAX + 1 from an empty cat starts at 1, so a delete of
    // -100 finds nothing.
    int lastGroup = -100;
    Tree dressed = DressedCat(0);
    int slot = 0;
    for (auto _ : state) {
        // The pick, as the composition will do it.
        auto t0 = Clock::now();
        // Removes the hat that the floor inserted in the previous iteration. This comes before the
        // layers are read, because their group number is taken from what is still worn.
        db.DeleteCatParts(main, {lastGroup});
        auto layers = db.GetCatPartsSubItem(hat, main);
        std::vector<CatParts> parts;
        for (const auto& l : layers) parts.push_back(Part(l->catPartsGroup, main, 11, 30, l->seq));
        // Pointers are collected only once `parts` is complete, since a growing vector may move
        // its elements.
        std::vector<const CatParts*> list;
        for (const auto& p : parts) list.push_back(&p);
        db.AddCatParts(list);
        db.UpdateListRemoveCatPartsKind();
        auto t1 = Clock::now();
        pick.push_back(Ms(t0, t1));
        lastGroup = layers.empty() ? -100 : layers[0]->catPartsGroup;

        // The same statements on one open connection in one transaction.
        auto f0 = Clock::now();
        {
            // The connection goes out of scope before f1 is taken, so opening and closing it are
            // part of the floor.
            auto c = Connection::Open(game::DBManager::WorkingCopyPath());
            c.Exec("BEGIN TRANSACTION;");
            // Deletes the group the pick has just added. The -2 written into the SQL has to be the
            // same slot as `main`, or that group would not be found.
            c.Exec(fmt::format(
                "DELETE FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = -2 AND CAT_PARTS_GROUP IN ({})",
                lastGroup));
            int next = 0;
            {
                // MAX over no rows is NULL, which IFNULL turns into 0, giving group 1; with a
                // highest group of 7 the result is 8. The block ends the query before the insert.
                auto q = c.Prepare(
                    "SELECT IFNULL(MAX(CAT_PARTS_GROUP), 0) + 1 FROM TB_WEAR_CAT_PARTS WHERE "
                    "CAT_SLOT_SEQ = -2");
                q.Step();
                next = q.Int(0);
            }
            c.Exec(
                fmt::format("INSERT INTO TB_WEAR_CAT_PARTS VALUES ({0}, -2, 11, 30, 4, '0.9', "
                            "'-4.81', '', 0, 1, 2);"
                            "INSERT INTO TB_WEAR_CAT_PARTS VALUES ({0}, -2, 11, 30, 31, '0.9', "
                            "'-4.81', '', 0, 1, 2);",
                            next));
            {
                auto q = c.Prepare(
                    "SELECT B.CAT_PARTS_KIND_SEQ FROM TB_WEAR_CAT_PARTS A INNER JOIN "
                    "TB_REMOVE_CAT_PARTS B ON A.CAT_PARTS_ITEM_SEQ = B.CAT_PARTS_ITEM_SEQ WHERE "
                    "CAT_SLOT_SEQ = -2 GROUP BY B.CAT_PARTS_KIND_SEQ");
                // SQLite finds rows as it is stepped, so the loop runs to the end to pay for the
                // full result, which is not used.
                while (q.Step()) {
                }
            }
            c.Exec("COMMIT;");
            // The next iteration's pick deletes this group.
            lastGroup = next;
        }
        auto f1 = Clock::now();
        floor.push_back(Ms(f0, f1));

        // Saving a fully dressed cat into a slot.
        slot = slot % 100 + 1;
        // The slot runs from 1 to 100 and starts over, so 300 iterations save each slot three
        // times, always over a cat already stored there.
        auto s0 = Clock::now();
        db.SaveCatSlotWithGo(slot, {&dressed});
        auto s1 = Clock::now();
        save.push_back(Ms(s0, s1));
    }
    const double p = Median(pick), f = Median(floor);
    state.counters["pick_ms"] = p;
    state.counters["floor_ms"] = f;
    state.counters["ratio"] = f > 0 ? p / f : 0;
    state.counters["save_slot_ms"] = Median(save);
    state.SetLabel(config.name);
    std::error_code ec;
    // Read while `world` still holds the directory. Without a WAL file the counter is 0.
    auto wal = game::DBManager::WorkingCopyPath().string() + "-wal";
    state.counters["wal_kb"] =
        fs::exists(wal) ? static_cast<double>(fs::file_size(wal, ec)) / 1024 : 0;
}

}  // namespace

// The range follows the array, so a new configuration is picked up by itself. The fixed iteration
// count gives each one the same number of samples.
BENCHMARK(BM_Store)
    ->DenseRange(0, static_cast<int>(std::size(kConfigs)) - 1)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
