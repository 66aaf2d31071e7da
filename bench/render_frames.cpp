// Full dress-up-like frames through the SDL backend: a full-screen background, 8 large
// translucent layers, 40 sprites (10 rotated). "Frame" draws to the window and presents;
// "Capture" draws into an off-screen target and reads every pixel back (a screenshot).
// Run: bench_render_frames --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// Measures how long the SDL backend needs for one fixed picture, with the software renderer and
// with GL. For each case MakeSetup picks the video driver, opens a headless backend and builds the
// textures through MakeScene, all before timing starts. The timed loops then only replay
// DrawFrame, which depends on nothing but the output size, so every iteration issues the same
// draws. BM_Frame and BM_Capture differ in where those draws land and how much is read back.
constexpr int kDesignW = 1080, kDesignH = 1920;

PixelImage Background() {
    PixelImage img = PixelImage::Filled(kDesignW, kDesignH, 0);
    for (int y = 0; y < kDesignH; ++y) {
        for (int x = 0; x < kDesignW; ++x) {
            // Pixels are packed with red in the top byte and alpha in the lowest. Red peaks at 200
            // + 55 = 255 and green at 150 + 99 = 249, so neither spills into its neighbour.
            img.Set(x, y,
                    (std::uint32_t(200 + x % 56) << 24) | (std::uint32_t(150 + y % 100) << 16) |
                        (std::uint32_t(180) << 8) | 0xffu);
        }
    }
    return img;
}

// A large translucent layer: a soft disc on transparent ground, like clothes over the cat.
PixelImage Layer(int w, int h, std::uint32_t rgb) {
    PixelImage img = PixelImage::Filled(w, h, 0);
    const float cx = w / 2.0f, cy = h / 2.0f, r = std::min(w, h) / 2.0f;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float d = std::hypot(x - cx, y - cy) / r;
            // Alpha falls from 255 at the centre to 0 at the rim; at d = 0.5 it is 255 * 0.75, cut
            // to 191. The d < 1 test also keeps a negative value from being converted to unsigned.
            if (d < 1) img.Set(x, y, (rgb << 8) | std::uint32_t(255 * (1 - d * d)));
        }
    }
    return img;
}

struct Scene {
    TextureHandle background;
    std::vector<TextureHandle> layers;
    std::vector<TextureHandle> sprites;
};

Scene MakeScene(RenderBackend& b) {
    Scene s;
    s.background = b.CreateTexture(Background());
    for (int i = 0; i < 8; ++i) {
        s.layers.push_back(b.CreateTexture(Layer(kDesignW, kDesignH, 0x303030u * (i + 1))));
    }
    for (int i = 0; i < 4; ++i) s.sprites.push_back(b.CreateTexture(Layer(220, 220, 0xff8040u)));
    return s;
}

void DrawFrame(RenderBackend& b, const Scene& s, int w, int h) {
    // Scales by width alone: at 540 wide k is 0.5, so sprites are 110 pixels and the last layer's
    // inset is 70.
    const float k = static_cast<float>(w) / kDesignW;
    b.Clear({0, 0, 0, 1});
    b.Draw({s.background, {}, {0, 0, float(w), float(h)}});
    for (std::size_t i = 0; i < s.layers.size(); ++i) {
        const float inset = 20.0f * float(i) * k;
        b.Draw({s.layers[i],
                {},
                {inset, inset, w - 2 * inset, h - 2 * inset},
                0,
                0,
                0,
                false,
                false,
                {1, 1, 1, 0.6f}});
    }
    for (int i = 0; i < 40; ++i) {
        const float size = 220 * k;
        // The modulo scatters sprites repeatably and keeps their unrotated boxes inside the
        // output. At 1080 wide the range is 860, so sprite 7 lands at x = 959 % 860 = 99.
        const float x = float((i * 137) % (w - int(size)));
        const float y = float((i * 251) % (h - int(size)));
        const float angle = i < 10 ? 15.0f + i * 7 : 0.0f;
        b.Draw(
            {s.sprites[i % s.sprites.size()], {}, {x, y, size, size}, angle, size / 2, size / 2});
    }
}

// Each case makes its own backend so the video driver can differ between cases.
struct Setup {
    // Declared before the scene so that it is destroyed after it: the texture handles go first.
    std::unique_ptr<SdlRenderBackend> backend;
    Scene scene;
};

bool MakeSetup(benchmark::State& state, bool gl, int w, int h, Setup& out) {
    // SDL reads SDL_VIDEODRIVER when video starts, so video left running by an earlier case would
    // keep that case's driver.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    const char* forced = std::getenv("PURRLOT_BENCH_GL_DRIVER");  // e.g. x11 under Xvfb
    setenv("SDL_VIDEODRIVER", gl ? (forced ? forced : "offscreen") : "dummy", 1);
    SdlRenderBackend::Options options;
    options.software = !gl;
    out.backend = SdlRenderBackend::Headless(w, h, options);
    if (!out.backend) {
        state.SkipWithError("no renderer");
        return false;
    }
    const std::string name = out.backend->RendererName();
    // A GL request can still end up with the software renderer; skipping keeps its times out of
    // the GL rows.
    if (gl && name == "software") {
        state.SkipWithError("no GL renderer on this machine");
        return false;
    }
    state.SetLabel(name);
    out.scene = MakeScene(*out.backend);
    return true;
}

void BM_Frame(benchmark::State& state) {
    const bool gl = state.range(0) != 0;
    const int w = int(state.range(1)), h = int(state.range(2));
    Setup s;
    if (!MakeSetup(state, gl, w, h, s)) return;
    const RectI one{0, 0, 1, 1};
    for (auto _ : state) {
        DrawFrame(*s.backend, s.scene, w, h);
        s.backend->Present();
        benchmark::DoNotOptimize(s.backend->ReadPixels(&one));  // waits for the GPU
    }
}

void BM_Capture(benchmark::State& state) {
    const bool gl = state.range(0) != 0;
    const int w = int(state.range(1)), h = int(state.range(2));
    Setup s;
    if (!MakeSetup(state, gl, w, h, s)) return;
    // Created once, so the loop does not time its allocation.
    auto target = s.backend->CreateTarget(w, h);
    for (auto _ : state) {
        s.backend->SetTarget(target);
        DrawFrame(*s.backend, s.scene, w, h);
        PixelImage img = s.backend->ReadPixels();
        benchmark::DoNotOptimize(img.rgba.data());
        // Only after the read, which must still see the off-screen target.
        s.backend->SetTarget(nullptr);
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"gl", "w", "h"});
    for (int gl : {0, 1}) {
        // The order must match range(0), range(1) and range(2) in both benchmarks.
        b->Args({gl, 540, 960});
        b->Args({gl, 1080, 1920});
    }
    b->Unit(benchmark::kMillisecond)->MinTime(0.5);
}

}  // namespace

BENCHMARK(BM_Frame)->Apply(Sizes);
BENCHMARK(BM_Capture)->Apply(Sizes);

int main(int argc, char** argv) {
    engine::log::SetSink(
        [](bool isError, std::string_view line, void*) {
            // Drops everything but errors. The length is passed because a string_view need not end
            // in a null.
            if (isError) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
        },
        nullptr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
