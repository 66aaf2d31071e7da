// Per-frame CPU cost of a UI screen (the UI demo: popup, 7 labels, a 30-cell grid in a scroll
// view, an input field, a button) on the recording backend, so pixel filling is left out; and
// the cost of changing one label (one text layout and render).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Paths.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/ui/Text.h"
#include "game/app/UiDemoScene.h"

namespace {

std::unique_ptr<engine::Engine> MakeEngine() {
    engine::Paths::SetAssetsDir(PURRLOT_TEST_ASSETS_DIR);
    engine::EngineConfig c;
    c.width = 1080;
    c.height = 1920;
    c.virtualClock = true;
    c.targetFps = 0;
    c.backend = std::make_unique<engine::RecordingRenderBackend>(c.width, c.height);
    auto eng = std::make_unique<engine::Engine>(std::move(c));
    game::BuildUiDemo(eng->world());
    for (int i = 0; i < 60; ++i) eng->Step();  // the popup has grown in, labels are rendered
    return eng;
}

void BM_UiScreenFrame(benchmark::State& state) {
    auto eng = MakeEngine();
    auto* rec = static_cast<engine::RecordingRenderBackend*>(&eng->backend());
    for (auto _ : state) {
        eng->Step();
        rec->ResetRecord();
    }
}
BENCHMARK(BM_UiScreenFrame)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("median",
                        [](const std::vector<double>& v) {
                            std::vector<double> s = v;
                            std::sort(s.begin(), s.end());
                            return s[s.size() / 2];
                        })
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LabelChangeFrame(benchmark::State& state) {
    auto eng = MakeEngine();
    auto* rec = static_cast<engine::RecordingRenderBackend*>(&eng->backend());
    auto* label = eng->world().Find("Canvas/Popup/Counter/Text")->GetComponent<engine::Text>();
    int n = 0;
    for (auto _ : state) {
        label->SetText("Tapped " + std::to_string(++n) + " times");
        eng->Step();
        rec->ResetRecord();
    }
}
BENCHMARK(BM_LabelChangeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
