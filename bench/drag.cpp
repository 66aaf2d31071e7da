// Moving a placement on a fully dressed cat (the first item of every kind, shipped pictures) at
// 1080x1920, on the software and the GL renderer, one table per renderer:
//  - steady: a frame of the screen with nothing moving (the reference);
//  - held: the same with a finger held still on the hat (the can shown, the kind strip hidden:
//    the screen a drag draws);
//  - drag: a frame in which the finger moves the hat (input, the drag step, both layers, the
//    can's hit test, redraw);
//  - slide: a frame of the panel, cat and can sliding;
//  - lift: the frame in which the finger lifts (the end commit and redraw).
// The cases take turns, ten frames (a slide: a close and an open) each, for a number of rounds.
// Then the store's end commit of the hat's layers beside its one-transaction floor (one
// connection, one update, one commit) and beside one commit per layer.
// Every frame waits for the renderer to finish (one pixel read back). Times in milliseconds.
//
//   build/bin/bench_drag [rounds]        (default 8 rounds; GL skipped when missing)
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DressedCat.h"
#include "engine/app/Engine.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/cat/Cat.h"
#include "game/cat/CatPartsComponent.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/catalog/Sqlite.h"
#include "game/dressup/DressUpScreen.h"
#include "game/dressup/MainCanvas.h"
#include "game/ui/UIInfo.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Stats {
    double median = 0, p95 = 0;
};

Stats Of(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    const auto at = [&](double q) {
        return v[std::min(v.size() - 1,
                          static_cast<std::size_t>(q * static_cast<double>(v.size())))];
    };
    return {at(0.5), at(0.95)};
}

void Dress(const fs::path& data) {
    game::DBManager::Env().persistentDataPath = data;
    game::DBManager db;
    db.Init([](bool) {});
    bench::DressFully(db);
}

class Run {
  public:
    explicit Run(bool gl) {
        setenv("SDL_VIDEODRIVER", gl ? "offscreen" : "dummy", 1);
        engine::EngineConfig config;
        config.width = 1080;
        config.height = 1920;
        config.headless = true;
        config.virtualClock = true;
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        if (!engine_->ok()) return;
        if (auto* sdl = dynamic_cast<engine::SdlRenderBackend*>(&engine_->backend()))
            renderer = sdl->RendererName();
        game::DressUpScreen::Build(engine_->world());
        for (int i = 0; i < 5; ++i) engine_->Step();
        for (auto* sub : engine_->world().Find("Cat")->children())
            for (auto* part : sub->children()) {
                ++parts;
                if (!hat && part->name().starts_with("Part:11:")) hat = part;
            }
    }
    bool ok() const { return engine_ && engine_->ok() && hat; }

    // One frame, timed until the renderer has finished it.
    double Frame() {
        const auto t0 = Clock::now();
        engine_->Step();
        const engine::RectI one{0, 0, 1, 1};
        (void)engine_->backend().ReadPixels(&one);
        return Ms(Clock::now() - t0);
    }

    std::vector<double> Steady(int frames) {
        std::vector<double> t;
        for (int i = 0; i < frames; ++i) t.push_back(Frame());
        return t;
    }

    // Presses on the hat and moves it 3 pixels a frame; the lift's frame goes to `lift`.
    std::vector<double> Drag(int frames, std::vector<double>& held, std::vector<double>& lift) {
        auto& in = engine_->input();
        const auto r = engine_->ScreenRect(*hat);
        engine::Vec2 p{r->x + r->w / 2, r->y + r->h / 2};
        in.InjectPointerDown(p);
        Frame();
        for (int i = 0; i < frames; ++i) held.push_back(Frame());
        std::vector<double> t;
        for (int i = 0; i < frames; ++i) {
            p = p + engine::Vec2{i % 40 < 20 ? 3.0f : -3.0f, 1.5f};
            in.InjectPointerMove(p);
            t.push_back(Frame());
        }
        in.InjectPointerUp(p);
        lift.push_back(Frame());
        return t;
    }

    std::vector<double> Slides() {
        auto* main = engine_->world().Find("MainCanvas")->GetComponent<game::MainCanvas>();
        std::vector<double> t;
        for (int round = 0; round < 2; ++round) {
            main->ToggleBottom();
            for (int i = 0;
                 i < 600 && !(game::UIInfo::isEndCatAnim && game::UIInfo::isEndBottomAnim &&
                              game::UIInfo::isEndTrashAnim);
                 ++i)
                t.push_back(Frame());
            Frame();  // the end callbacks
        }
        return t;
    }

    std::vector<const game::CatParts*> HatLayers() {
        auto* cat = engine_->world().Find("Cat")->GetComponent<game::Cat>();
        const auto* c = game::CatPartsOf(hat);
        std::vector<const game::CatParts*> out;
        for (auto* o : cat->GroupOf(c->catPartsKindSeq, c->catPartsGroup))
            out.push_back(game::CatPartsOf(o));
        return out;
    }

    std::string renderer;
    int parts = 0;

  private:
    std::unique_ptr<engine::Engine> engine_;
    engine::GameObject* hat = nullptr;
};

void Row(const char* name, const std::vector<double>& t, double steady) {
    const Stats s = Of(t);
    fmt::print("  {:<8} median {:7.2f}  p95 {:7.2f}  ({:4.2f}x steady, {} frames)\n", name,
               s.median, s.p95, steady > 0 ? s.median / steady : 0.0, t.size());
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 8;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path root =
        fs::temp_directory_path() / ("purrlot-bench-drag-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    engine::Paths::SetAssetsDir(PURRLOT_TEST_ASSETS_DIR);
    engine::Preferences::Instance().Open(root / "prefs.json");
    Dress(root / "data");

    std::vector<const game::CatParts*> layers;
    std::vector<game::CatParts> kept;
    for (bool gl : {false, true}) {
        Run run(gl);
        if (!run.ok() || (gl && run.renderer == "software")) {
            fmt::print("{}: not available here\n", gl ? "GL" : "software");
            continue;
        }
        fmt::print("{} renderer, 1080x1920, {} parts on the cat\n", run.renderer, run.parts);
        // Blocks of each case in turn, so a machine whose load changes treats them alike.
        std::vector<double> steady, held, drag, slide, lift;
        for (int round = 0; round < rounds; ++round) {
            for (double t : run.Steady(10)) steady.push_back(t);
            for (double t : run.Drag(10, held, lift)) drag.push_back(t);
            for (double t : run.Slides()) slide.push_back(t);
        }
        const double reference = Of(steady).median;
        Row("steady", steady, reference);
        Row("held", held, reference);
        Row("drag", drag, reference);
        Row("slide", slide, reference);
        Row("lift", lift, reference);
        if (kept.empty())
            for (const auto* c : run.HatLayers()) kept.push_back(*c);
    }
    for (const auto& c : kept) layers.push_back(&c);

    // The end commit of the hat's layers, beside the floor of any one commit.
    game::DBManager db;
    const auto file = game::DBManager::WorkingCopyPath();
    const int n = 50;
    auto time = [&](const std::function<void()>& f) {
        std::vector<double> t;
        for (int i = 0; i < n; ++i) {
            const auto t0 = Clock::now();
            f();
            t.push_back(Ms(Clock::now() - t0));
        }
        return Of(t).median;
    };
    float x = 0;
    const double commit = time([&] {
        for (auto& c : kept) c.positionX = (x += 0.01f);
        db.UpdateCatParts(layers);
    });
    const double floor = time([&] {
        auto c = game::sql::Connection::Open(file);
        c.Exec(
            fmt::format("BEGIN TRANSACTION;UPDATE TB_WEAR_CAT_PARTS SET POSITION_X = '{}' "
                        "WHERE CAT_SLOT_SEQ = {} AND CAT_PARTS_GROUP = {} AND "
                        "CAT_PARTS_SUB_ITEM_SEQ = {};COMMIT;",
                        x += 0.01f, kept.front().catSlotSeq, kept.front().catPartsGroup,
                        kept.front().catPartsSubItemSeq));
    });
    const double each = time([&] {
        for (auto& c : kept) {
            c.positionX = (x += 0.01f);
            db.UpdateCatParts(c);
        }
    });
    fmt::print("store, {} layers of the hat, median of {}\n", layers.size(), n);
    fmt::print("  end commit        {:6.3f} ms  ({:4.2f}x the floor)\n", commit, commit / floor);
    fmt::print("  one-commit floor  {:6.3f} ms\n", floor);
    fmt::print("  a commit a layer  {:6.3f} ms  (as the layers were stored one by one)\n", each);
    std::error_code ec;
    fs::remove_all(root, ec);
    return 0;
}
