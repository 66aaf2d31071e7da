// A pick on a fully dressed cat (the first item of every listed kind, shipped pictures) on the
// dress-up screen at 1080x1920, alternating two hats:
//  - store: the pick's store work alone (one connection, one transaction: delete the replaced
//    group, next group and layers, insert, hidden kinds, delete hidden groups), beside the
//    floor of the store benchmark (the same kinds of statement, simplest forms, on one
//    connection in one transaction);
//  - call: Cat::AddCatParts from code (store + object work, no frame);
//  - tap: from an injected tap on the item cell to the frame after it (the release frame runs
//    the pick and draws, the next starts the new parts), beside two steady frames of the same
//    screen measured in the same run; "added" is the difference, per pick. "paired" takes each
//    pick's two frames beside the two steady frames just before it (both see the same load of
//    the machine), in wall-clock time and in this thread's CPU time; the breakdown says where
//    the difference lies (the frame's game work before drawing, pictures uploaded, drawing).
// The renderer is SDL's: software with SDL_VIDEODRIVER=dummy (the default here), GL with
// SDL_VIDEODRIVER=offscreen; on GL every frame is finished before the next one starts, so each
// frame pays for its own rasterisation (llvmpipe draws on the CPU, behind the frame's back).
//
//   build/bin/bench_dress_pick [picks]
//   SDL_VIDEODRIVER=offscreen build/bin/bench_dress_pick [picks]
#include <fmt/format.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DressedCat.h"
#include "TimedBackend.h"
#include "engine/app/Engine.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "engine/render/AssetCache.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/cat/Cat.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/catalog/Sqlite.h"
#include "game/dressup/DressUpScreen.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct Stats {
    double median = 0, p95 = 0;
};
Stats Of(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    if (v.empty()) return {};
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 95 / 100)]};
}
// CPU time of this thread: the work itself, without the time other processes held the core.
double ThreadMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

std::string Text(const Stats& s) {
    return fmt::format("median {:7.3f} ms  p95 {:7.3f} ms", s.median, s.p95);
}

game::CatPartsItemPtr Hat(game::DBManager& db, int index) {
    for (const auto& kind : db.GetListCatPartsKind())
        if (kind->catPartsKindType == game::CatPartsKindType::Hat)
            return db.GetListCatPartsItem(kind).at(static_cast<std::size_t>(index));
    return nullptr;
}

// The store work of a pick as Cat::AddCatParts does it, and the floor of the store benchmark.
void StoreFigures(game::DBManager& db, int picks) {
    const int main = game::CatInfo::MAIN_CAT_SLOT_SEQ;
    const game::CatPartsItemPtr hats[2] = {Hat(db, 0), Hat(db, 1)};
    std::vector<double> pick, floor;
    int lastGroup = -100;
    for (int i = 0; i < picks; ++i) {
        const auto& hat = hats[i % 2];
        auto t0 = Clock::now();
        {
            auto t = db.BeginPick();
            t.DeleteCatParts(main, {lastGroup});
            auto layers = t.GetCatPartsSubItem(hat, main);
            std::vector<game::CatParts> parts(layers.size());
            std::vector<const game::CatParts*> list;
            for (std::size_t k = 0; k < layers.size(); ++k) {
                parts[k].UpdateCatParts(*layers[k], 1, 1);
                list.push_back(&parts[k]);
            }
            t.AddCatParts(list);
            t.GetListRemoveCatPartsKind();
            t.DeleteCatParts(main, {});
            t.Commit();
            lastGroup = layers.empty() ? -100 : layers[0]->catPartsGroup;
        }
        pick.push_back(Ms(t0, Clock::now()));

        auto f0 = Clock::now();
        {
            auto c = game::sql::Connection::Open(game::DBManager::WorkingCopyPath());
            c.Exec("BEGIN TRANSACTION;");
            c.Exec(fmt::format(
                "DELETE FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = -2 AND CAT_PARTS_GROUP IN ({})",
                lastGroup));
            int next = 0;
            {
                auto q = c.Prepare(
                    "SELECT IFNULL(MAX(CAT_PARTS_GROUP), 0) + 1 FROM TB_WEAR_CAT_PARTS WHERE "
                    "CAT_SLOT_SEQ = -2");
                q.Step();
                next = q.Int(0);
            }
            c.Exec(
                fmt::format("INSERT INTO TB_WEAR_CAT_PARTS VALUES ({0}, -2, {1}, {2}, 4, "
                            "'0.9', '-4.81', '', 0, 1, 2);",
                            next, hat->catPartsKind->seq, hat->seq));
            {
                auto q = c.Prepare(
                    "SELECT B.CAT_PARTS_KIND_SEQ FROM TB_WEAR_CAT_PARTS A INNER JOIN "
                    "TB_REMOVE_CAT_PARTS B ON A.CAT_PARTS_ITEM_SEQ = B.CAT_PARTS_ITEM_SEQ WHERE "
                    "CAT_SLOT_SEQ = -2 GROUP BY B.CAT_PARTS_KIND_SEQ");
                while (q.Step()) {
                }
            }
            c.Exec("COMMIT;");
            lastGroup = next;
        }
        floor.push_back(Ms(f0, Clock::now()));
    }
    const Stats p = Of(pick), f = Of(floor);
    fmt::print("store  pick   {}\n", Text(p));
    fmt::print("store  floor  {}\n", Text(f));
    fmt::print("store  ratio  {:.2f} (median)\n", f.median > 0 ? p.median / f.median : 0);
}

}  // namespace

int main(int argc, char** argv) {
    const int picks = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path root =
        fs::temp_directory_path() / ("purrlot-bench-pick-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    engine::Paths::SetAssetsDir(PURRLOT_TEST_ASSETS_DIR);
    engine::Preferences::Instance().Open(root / "prefs.json");
    game::DBManager::Env().persistentDataPath = root / "data";
    engine::EngineConfig config;
    config.width = 1080;
    config.height = 1920;
    config.headless = true;
    config.virtualClock = true;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool gl = driver && std::string_view(driver) == "offscreen";
    bench::TimedBackend* timed = nullptr;
    {
        auto t = bench::TimedBackend::HeadlessPortrait(gl);
        if (!t) return 1;
        timed = t.get();
        config.backend = std::move(t);
    }
    auto eng = std::make_unique<engine::Engine>(std::move(config));
    // The icons, as the intro screen hands them over.
    if (auto* cache = engine::AssetCache::Current()) {
        game::CatInfo::spriteAtlasKind = cache->LoadAtlas("Atlas/kind");
        game::CatInfo::spriteAtlasItem = cache->LoadAtlas("Atlas/item");
        game::CatInfo::spriteAtlasItemTheme = cache->LoadAtlas("Atlas/theme");
    }
    game::DBManager db;
    db.Init([](bool) {});
    bench::DressFully(db);
    StoreFigures(db, picks);

    game::DressUpScreen::Build(eng->world());
    for (int i = 0; i < 5; ++i) eng->Step();
    auto* cat = eng->world().Find("Cat")->GetComponent<game::Cat>();
    int parts = 0;
    for (auto* sub : eng->world().Find("Cat")->children())
        parts += static_cast<int>(sub->childCount());
    fmt::print("screen {} parts on the cat, renderer from SDL_VIDEODRIVER={}\n", parts,
               std::getenv("SDL_VIDEODRIVER"));

    // From code: store and object work, no frame.
    const game::CatPartsItemPtr hats[2] = {Hat(db, 0), Hat(db, 1)};
    std::vector<double> call;
    for (int i = 0; i < picks; ++i) {
        auto t0 = Clock::now();
        cat->AddCatParts(hats[i % 2]);
        call.push_back(Ms(t0, Clock::now()));
        eng->Step();
        eng->Step();
    }

    // From a tap on the cell to the frame after it, beside steady frames.
    const std::string cells[2] = {"Item:11:" + hats[0]->itemNumber,
                                  "Item:11:" + hats[1]->itemNumber};
    std::vector<double> steady, tapped, added, release, next, paired, pairedCpu, gameWork, noise;
    double lastSteadyPair = 0;
    std::uint64_t opens = 0;
    bench::TimedBackend::Totals steadySum, tapSum;
    const auto sum = [](bench::TimedBackend::Totals& to, const bench::TimedBackend::Totals& t) {
        to.created += t.created;
        to.draws += t.draws;
        to.createMs += t.createMs;
        to.drawMs += t.drawMs;
        to.presentMs += t.presentMs;
        to.updateMs += t.updateMs;
    };
    for (int i = 0; i < picks; ++i) {
        timed->Reset();
        const double c0 = ThreadMs();
        auto s0 = Clock::now();
        eng->Step();
        auto s1 = Clock::now();
        eng->Step();
        auto s2 = Clock::now();
        const double c1 = ThreadMs();
        sum(steadySum, timed->totals());
        steady.push_back(Ms(s0, s1));
        steady.push_back(Ms(s1, s2));

        auto* cell = eng->world().Find(cells[i % 2]);
        const auto r = cell ? eng->ScreenRect(*cell) : std::nullopt;
        if (!r) {
            fmt::print(stderr, "no item cell {} on screen\n", cells[i % 2]);
            return 1;
        }
        const engine::Vec2 p{r->x + r->w / 2, r->y + r->h / 2};
        eng->input().InjectPointerMove(p);
        eng->input().InjectPointerDown(p);
        eng->Step();
        eng->input().InjectPointerUp(p);
        timed->Reset();
        const auto opens0 = game::sql::Connection::OpenCount();  // the pick's own: one
        const double c2 = ThreadMs();
        auto t0 = Clock::now();
        eng->Step();  // the click: the pick, then this frame is drawn
        auto tm = Clock::now();
        eng->Step();  // the new parts start and are drawn
        auto t1 = Clock::now();
        const double c3 = ThreadMs();
        gameWork.push_back(timed->totals().updateMs);
        opens += game::sql::Connection::OpenCount() - opens0;
        if (i > 0) noise.push_back(Ms(s0, s2) - lastSteadyPair);
        lastSteadyPair = Ms(s0, s2);
        sum(tapSum, timed->totals());
        tapped.push_back(Ms(t0, t1));
        release.push_back(Ms(t0, tm));
        next.push_back(Ms(tm, t1));
        paired.push_back(Ms(t0, t1) - Ms(s0, s2));
        pairedCpu.push_back((c3 - c2) - (c1 - c0));
    }
    const Stats s = Of(steady);
    for (double t : tapped) added.push_back(t - 2 * s.median);
    fmt::print("screen call   {}   (Cat::AddCatParts: store + objects)\n", Text(Of(call)));
    fmt::print("screen steady {}   (one frame)\n", Text(s));
    fmt::print("screen tap    {}   (release frame + next frame)\n", Text(Of(tapped)));
    fmt::print("screen added  {}   (tap minus two steady frames)\n", Text(Of(added)));
    fmt::print("screen        release frame {}, next frame {}\n", Text(Of(release)),
               Text(Of(next)));
    fmt::print("screen paired {}   (tap minus the two steady frames before it)\n",
               Text(Of(paired)));
    fmt::print("screen pcpu   {}   (the same in this thread's CPU time)\n", Text(Of(pairedCpu)));
    fmt::print("screen noise  {}   (two steady frames minus the two before the last pick)\n",
               Text(Of(noise)));
    fmt::print("screen work   {}   (the two tap frames' game work before drawing)\n",
               Text(Of(gameWork)));
    fmt::print("screen        {:.2f} store connections opened per pick\n",
               static_cast<double>(opens) / picks);
    for (const auto& [name, t] : {std::pair{"steady", steadySum}, {"tap", tapSum}})
        fmt::print(
            "  per two {} frames: game work {:.3f} ms, {:.2f} pictures made ({:.3f} ms), {:.0f} "
            "draws ({:.3f} ms), present{} {:.3f} ms\n",
            name, t.updateMs / picks, static_cast<double>(t.created) / picks, t.createMs / picks,
            static_cast<double>(t.draws) / picks, t.drawMs / picks, gl ? " + finish" : "",
            t.presentMs / picks);

    eng.reset();
    std::error_code ec;
    fs::remove_all(root, ec);
    return 0;
}
