// Per-frame CPU cost of the engine without pixel filling: 500 sprites in 47 layer groups, each
// sprite in its own nested sorting group (as the cat's parts are), 20 of them moving. A frame is
// input, starts, updates, timed sequences, late updates, sorting and the draw-command submission
// to the recording backend.
//   build-core/bin/bench_engine_frame --benchmark_repetitions=10
//   --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::GameObject;

// Every part has a per-frame step, as the game's parts do; only some move.
class Part : public engine::Component {
  public:
    bool moving = false;
    float phase = 0;

  protected:
    void Update() override {
        if (!moving) return;
        phase += engine::Time::deltaTime();
        const auto p = transform().localPosition();
        transform().SetLocalPosition({std::sin(phase) * 2, std::cos(phase) * 2, p.z});
    }
};

struct Scene {
    engine::RecordingRenderBackend* rec = nullptr;
    std::unique_ptr<engine::Engine> eng;

    explicit Scene(int sprites = 500, int layers = 47, int moving = 20) {
        engine::EngineConfig c;
        c.width = 1080;
        c.height = 1920;
        c.virtualClock = true;
        auto b = std::make_unique<engine::RecordingRenderBackend>(c.width, c.height);
        rec = b.get();
        c.backend = std::move(b);
        eng = std::make_unique<engine::Engine>(std::move(c));
        engine::SortingLayers::Set({"Default", "Parts"});
        auto& w = eng->world();
        auto* cam = w.Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        auto tex = rec->CreateBlankTexture(256, 256, "part");
        auto* cat = w.Create("Cat");
        std::vector<GameObject*> containers;
        for (int i = 0; i < layers; ++i) {
            auto* l = w.Create("Layer:" + std::to_string(i), cat);
            l->AddComponent<engine::SortingGroup>()->SetSortingOrder(-i);
            containers.push_back(l);
        }
        for (int i = 0; i < sprites; ++i) {
            auto* o = w.Create("Part:" + std::to_string(i), containers[i % layers]);
            o->transform().SetPosition({(i % 7) * 0.3f, (i % 11) * 0.2f, float(i % 47) + 0.5f});
            auto* g = o->AddComponent<engine::SortingGroup>();
            g->SetSortingLayerName("Parts");
            g->SetSortingOrder(i / layers);
            o->AddComponent<engine::SpriteRenderer>(engine::Sprite(tex, {0, 0, 256, 256}));
            auto* p = o->AddComponent<Part>();
            p->moving = i < moving;
            p->phase = float(i);
        }
        eng->Step();
        eng->Step();
    }
};

void BM_EngineFrame(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        s.eng->Step();
        state.PauseTiming();
        s.rec->ResetRecord();
        state.ResumeTiming();
    }
    s.eng->Step();
    state.counters["draws"] = static_cast<double>(s.rec->LastFrameDraws().size());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// The sorting alone: collect and order the 500 renderers.
void BM_SortOnly(benchmark::State& state) {
    Scene s;
    for (auto _ : state) benchmark::DoNotOptimize(s.eng->renderPass().BuildOrder(s.eng->world()));
}
BENCHMARK(BM_SortOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
