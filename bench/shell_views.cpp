// What the shell's views cost: opening an alert or the settings view, drawing its first frame
// (template built, labels laid out and rendered) and closing it. The recording backend leaves
// pixel filling out.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/Engine.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "game/popup/AlertViewController.h"
#include "game/shell/SettingViewController.h"

namespace {

// Times a full open-and-close cycle of a shell view per iteration. MakeScreen prepares the assets,
// the English texts, an engine and an empty canvas once, outside the timed loop. Each benchmark
// then shows its view on that canvas, steps a frame, dismisses the view and steps again, so the
// same engine and canvas serve all iterations.
struct Screen {
    std::unique_ptr<engine::Engine> eng;
    engine::GameObject* canvas = nullptr;
};

Screen MakeScreen() {
    engine::Paths::SetAssetsDir(PURRLOT_TEST_ASSETS_DIR);
    engine::Localization::Instance().LoadAsset("Localization");
    engine::Localization::Instance().SetLanguage("English");
    engine::EngineConfig c;
    c.width = 1080;
    c.height = 1920;
    c.virtualClock = true;
    c.targetFps = 0;
    c.backend = std::make_unique<engine::RecordingRenderBackend>(c.width, c.height);
    Screen s;
    s.eng = std::make_unique<engine::Engine>(std::move(c));
    s.canvas = engine::GameObject::Create("Canvas");
    s.canvas->AddComponent<engine::RectTransform>();
    s.canvas->AddComponent<engine::Canvas>();
    // Runs the canvas's first frame here, so the first timed iteration does not pay for it.
    s.eng->Step();
    return s;
}

void BM_OpenAlert(benchmark::State& state) {
    Screen s = MakeScreen();
    // The cast is unchecked and holds only because MakeScreen installs a RecordingRenderBackend.
    auto* rec = static_cast<engine::RecordingRenderBackend*>(&s.eng->backend());
    for (auto _ : state) {
        auto* a = game::AlertViewController::Show(s.canvas, "Leave the game? Your cat is saved.");
        s.eng->Step();
        a->Dismiss();
        // The frame after Dismiss is timed too, so the figure covers two frames.
        s.eng->Step();
        // Clears the record between iterations; this runs inside the timed loop, so its small cost
        // is counted.
        rec->ResetRecord();
    }
}
BENCHMARK(BM_OpenAlert)->Unit(benchmark::kMillisecond);

void BM_OpenSettings(benchmark::State& state) {
    Screen s = MakeScreen();
    auto* rec = static_cast<engine::RecordingRenderBackend*>(&s.eng->backend());
    for (auto _ : state) {
        auto* v = game::SettingViewController::Show(s.canvas);
        s.eng->Step();
        v->Dismiss();
        s.eng->Step();
        rec->ResetRecord();
    }
}
BENCHMARK(BM_OpenSettings)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
