// Idle cost of an open window: a still dress-up-like scene (a full-screen background and 60
// sprites) shown for N seconds' worth of frames at the target frame rate (a still window slows to
// its idle pace after two seconds, so it lasts longer); prints the CPU time used per wall second.
// With --moving one sprite moves, so every frame must be drawn. Needs a display (Xvfb works):
//   Xvfb :99 -screen 0 720x1280x24 -nolisten tcp &
//   DISPLAY=:99 build-core/bin/bench_engine_idle 10
//   DISPLAY=:99 build-core/bin/bench_engine_idle 10 --moving
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {

class Mover : public engine::Component {
  protected:
    void Update() override {
        const float t = static_cast<float>(engine::Time::time());
        transform().SetLocalPosition({std::sin(t) * 2, 0, 0});
    }
};

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    const bool moving = argc > 2 && std::strcmp(argv[2], "--moving") == 0;
    engine::EngineConfig c;
    c.width = 540;
    c.height = 960;
    engine::Engine eng(std::move(c));
    if (!eng.ok()) {
        std::fputs("no display: run under Xvfb (see the comment at the top)\n", stderr);
        return 1;
    }
    auto& w = eng.world();
    auto* cam = w.Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(9.6f);
    auto bgTex = eng.backend().CreateTexture(engine::PixelImage::Filled(64, 64, 0xF0D8E0FF));
    auto* bg = w.Create("Bg");
    bg->transform().SetLocalScale({17, 30, 1});
    bg->AddComponent<engine::SpriteRenderer>(engine::Sprite(bgTex, {0, 0, 64, 64}));
    auto tex = eng.backend().CreateTexture(engine::PixelImage::Filled(120, 120, 0xF0A050C0));
    for (int i = 0; i < 60; ++i) {
        // Appending, not "S" + std::string: GCC 12 warns falsely (-Wrestrict) on that at -O3.
        std::string name = "S";
        name += std::to_string(i);
        auto* o = w.Create(name);
        o->transform().SetPosition({(i % 6) * 1.5f - 4, (i / 6) * 1.6f - 8, 0});
        o->AddComponent<engine::SpriteRenderer>(engine::Sprite(tex, {0, 0, 120, 120}));
        if (moving && i == 0) o->AddComponent<Mover>();
    }
    const long frames = std::lround(seconds * 60);
    const double cpu0 = CpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    eng.Run(frames);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double cpu = CpuSeconds() - cpu0;
    std::printf(
        "%s window, %ld frames in %.2f s: CPU %.2f s (%.1f%% of one core), %d frames not "
        "redrawn\n",
        moving ? "moving" : "still", frames, wall, cpu, 100 * cpu / wall, eng.skippedFrames());
    return 0;
}
