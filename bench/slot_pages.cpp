// The save-slot layer with a fully dressed cat (the first item of every kind, shipped pictures)
// stored in every slot of the first 100 pages, the layer open, at 1080x1920:
//  - Frame: one steady frame of the screen with three thumbnails;
//  - PageTurn: the next page (one query per thumbnail, its parts made and placed) and its
//    frame; TurnAdds: PageTurn minus the steady frame measured just before it;
//  - TurnNoFrame: the page turn's own work without the frame;
//  - SaveOccupied: saving the cat into an occupied slot as OK on the question does it (empty
//    the slot and write the cat and its background in one commit, redraw the cell);
//  - SaveCommit / SaveFloor: the commit alone, and the same statements in one transaction on
//    a connection opened beforehand (what no per-operation connection could beat).
// Figures are median and 95th percentile of N runs after a warm-up.
//
//   build/bin/bench_slot_pages                # recording backend: engine work, no pixels
//   build/bin/bench_slot_pages --software     # SDL's software renderer draws the pixels
//   build/bin/bench_slot_pages --gl           # GL through SDL's offscreen driver (llvmpipe)
#include <fmt/format.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "TimedBackend.h"
#include "engine/app/Engine.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/World.h"
#include "game/bg/Bg.h"
#include "game/cat/Cat.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/catalog/Sqlite.h"
#include "game/dressup/DressUpScreen.h"
#include "game/dressup/MainCanvas.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Figures {
    double median, p95;
};

Figures Of(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)]};
}

Figures Measure(int runs, const std::function<void()>& fn) {
    for (int i = 0; i < 5; ++i) fn();
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        fn();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)]};
}

// CPU time of this thread: the work itself, without the time other processes took the core.
double ThreadMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

void Print(const char* name, Figures f) {
    fmt::print("{:<14} median {:8.3f} ms   p95 {:8.3f} ms\n", name, f.median, f.p95);
}

}  // namespace

int main(int argc, char** argv) {
    const bool gl = argc > 1 && std::strcmp(argv[1], "--gl") == 0;
    const bool software = gl || (argc > 1 && std::strcmp(argv[1], "--software") == 0);
    setenv("SDL_VIDEODRIVER", gl ? "offscreen" : "dummy", gl ? 1 : 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path root =
        fs::temp_directory_path() / ("purrlot-bench-slots-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    engine::Paths::SetAssetsDir(PURRLOT_TEST_ASSETS_DIR);
    engine::Preferences::Instance().Open(root / "prefs.json");
    game::DBManager::Env().persistentDataPath = root / "data";
    game::DBManager db;
    db.Init([](bool) {});

    // Dress: the first item of every kind the browser lists, one group each.
    int group = 100, layers = 0;
    db.DeleteCatPartsWithCatSlotSeq(game::CatInfo::MAIN_CAT_SLOT_SEQ);
    for (const auto& kind : db.GetListCatPartsKind()) {
        if (kind->catPartsKindType == game::CatPartsKindType::Text) continue;
        const auto items = db.GetListCatPartsItem(kind);
        if (items.empty()) continue;
        const bool isBg = kind->catPartsKindType == game::CatPartsKindType::Bg;
        for (auto s : items.front()->listCatPartsSubItemType) {
            auto layer =
                db.GetCatPartsSubItem(static_cast<int>(s), game::CatInfo::MAIN_CAT_SLOT_SEQ,
                                      isBg ? -1 : group, items.front());
            if (!layer) continue;
            game::CatParts p;
            p.UpdateCatParts(*layer, 1, 1);
            db.AddCatParts(p);
            ++layers;
        }
        ++group;
    }
    {
        auto c = game::sql::Connection::Open(game::DBManager::WorkingCopyPath());
        std::string q = "BEGIN TRANSACTION;";
        for (int slot = 1; slot <= 300; ++slot)
            q += fmt::format(
                "INSERT INTO TB_WEAR_CAT_PARTS SELECT CAT_PARTS_GROUP, {}, CAT_PARTS_KIND_SEQ, "
                "CAT_PARTS_ITEM_SEQ, CAT_PARTS_SUB_ITEM_SEQ, POSITION_X, POSITION_Y, OVER_TEXT, "
                "OVER_TEXT_COLOR, OVER_TEXT_STYLE, OVER_TEXT_SIZE FROM TB_WEAR_CAT_PARTS WHERE "
                "CAT_SLOT_SEQ = -2;",
                slot);
        c.Exec(q + "COMMIT;");
    }

    engine::EngineConfig config;
    config.width = 1080;
    config.height = 1920;
    config.headless = true;
    config.virtualClock = true;
    bench::TimedBackend* timed = nullptr;
    if (!software) {
        config.backend = std::make_unique<engine::RecordingRenderBackend>(1080, 1920);
    } else {
        // SDL's renderer behind a counter; on GL every frame is finished before the next one
        // starts, so each frame is charged its own drawing.
        auto t = bench::TimedBackend::HeadlessPortrait(gl);
        if (!t) return 1;
        timed = t.get();
        config.backend = std::move(t);
    }
    engine::Engine eng(std::move(config));
    if (!eng.ok()) return 1;
    game::DressUpScreen::Build(eng.world());
    for (int i = 0; i < 3; ++i) eng.Step();
    auto* main = eng.world().Find("MainCanvas")->GetComponent<game::MainCanvas>();
    auto* cat = eng.world().Find("Cat")->GetComponent<game::Cat>();
    auto* bg = eng.world().Find("Bg")->GetComponent<game::Bg>();
    main->OpenCatSlotLayer();
    for (int i = 0; i < 3; ++i) eng.Step();

    const int runs = software ? 120 : 300;
    fmt::print("{} layers per cat, 1080x1920, {}, {} runs\n", layers,
               gl         ? "GL (offscreen)"
               : software ? "software renderer"
                          : "recording backend",
               runs);
    // A steady frame and a page turn, in pairs, so both see the same load of the machine; the
    // work a turn adds is the difference within each pair.
    int page = 1;
    auto turn = [&] {
        // 100 full pages: wrap back to the first instead of the empty ones behind them.
        if (++page > 100) {
            page = 1;
            main->InputCatSlotPage("1");
        } else {
            main->NextCatSlotPage();
        }
    };
    std::vector<double> frames, turns, adds, work, cpuAdds, noise;
    double lastFrame = -1;
    bench::TimedBackend::Totals steadyTotals, turnTotals;
    const auto add = [](bench::TimedBackend::Totals& sum, const bench::TimedBackend::Totals& t) {
        sum.created += t.created;
        sum.draws += t.draws;
        sum.createMs += t.createMs;
        sum.drawMs += t.drawMs;
        sum.presentMs += t.presentMs;
    };
    auto time = [](const std::function<void()>& fn) {
        const auto t0 = Clock::now();
        fn();
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    };
    for (int i = -5; i < runs; ++i) {
        if (timed) timed->Reset();
        const double c0 = ThreadMs();
        const double f = time([&] { eng.Step(); });
        const double c1 = ThreadMs();
        const auto steadyOne = timed ? timed->totals() : bench::TimedBackend::Totals{};
        if (timed) timed->Reset();
        const double w = time(turn);
        const double t = w + time([&] { eng.Step(); });
        const double c2 = ThreadMs();
        if (i < 0) continue;
        if (lastFrame >= 0) noise.push_back(f - lastFrame);
        lastFrame = f;
        frames.push_back(f);
        turns.push_back(t);
        adds.push_back(t - f);
        work.push_back(w);
        cpuAdds.push_back((c2 - c1) - (c1 - c0));
        if (timed) {
            add(steadyTotals, steadyOne);
            add(turnTotals, timed->totals());
        }
    }
    Print("Frame", Of(frames));
    Print("PageTurn", Of(turns));
    Print("TurnAdds", Of(adds));
    Print("TurnNoFrame", Of(work));
    Print("TurnAddsCpu", Of(cpuAdds));
    // A steady frame minus the one before it: how far the machine's load alone moves a frame.
    Print("FrameNoise", Of(noise));
    if (timed) {
        for (const auto& [name, tot] : {std::pair{"steady", steadyTotals}, {"turn", turnTotals}})
            fmt::print(
                "  per {} frame: {:.1f} pictures made ({:.3f} ms), {:.0f} draws ({:.3f} ms), "
                "present{} {:.3f} ms\n",
                name, static_cast<double>(tot.created) / runs, tot.createMs / runs,
                static_cast<double>(tot.draws) / runs, tot.drawMs / runs, gl ? " + finish" : "",
                tot.presentMs / runs);
    }

    main->InputCatSlotPage("1");
    main->selectedCatSlotSeq = 2;
    Print("SaveOccupied", Measure(runs, [&] { main->SaveCatSlot(); }));
    Print("SaveCommit", Measure(runs, [&] { db.SaveCatSlotWithGo(2, {cat, bg}); }));
    {
        // The same statements as the commit, on a connection opened beforehand.
        auto c = game::sql::Connection::Open(game::DBManager::WorkingCopyPath());
        std::string q = "BEGIN TRANSACTION;DELETE FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = 2;";
        std::vector<game::sql::Value> values;
        for (const auto* tree : std::vector<const game::CatPartsSource*>{cat, bg})
            for (const auto* p : tree->CollectCatParts()) {
                q += fmt::format(
                    "INSERT INTO TB_WEAR_CAT_PARTS VALUES ({}, 2, {}, {}, {}, '{}', '{}', ?, {}, "
                    "{}, {});",
                    p->catPartsGroup, p->catPartsKindSeq, p->catPartsItemSeq, p->catPartsSubItemSeq,
                    game::DBManager::FloatText(p->positionX),
                    game::DBManager::FloatText(p->positionY), p->overTextColor, p->overTextStyle,
                    p->overTextSize);
                values.emplace_back(p->overText);
            }
        q += "COMMIT;";
        Print("SaveFloor", Measure(runs, [&] { c.Exec(q, values); }));
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    return 0;
}
