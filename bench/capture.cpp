// Pictures of the dress-up screen: the GIF of a recording beside ffmpeg's palettegen and
// paletteuse, the PNG of a still beside IMG_SavePNG, and the main thread's frames while a GIF
// encodes. One run prints one table; ffmpeg's column is left out when it is not installed.
//   SDL_VIDEODRIVER=offscreen build/bin/bench_capture [--runs N]
#include <SDL.h>
#include <SDL_image.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/gif/GifEncoder.h"
#include "engine/gif/GifRecorder.h"
#include "engine/render/Camera.h"
#include "engine/render/PngCodec.h"
#include "engine/render/PngWriter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/cat/Cat.h"
#include "game/catalog/DBManager.h"
#include "game/dressup/DressUpScreen.h"
#include "game/dressup/MainCanvas.h"

// Steps a headless engine on a virtual clock, renders the same 20 frames for both GIF encoders and
// one still for both PNG writers, then times live frames around a recording. The timed lambdas
// leave their last result in captured variables or files, from which sizes and errors are worked
// out after the clock has stopped. Paths, preferences and the database are set up first, because
// the screen is built on top of them. All scratch files live in one temporary directory, removed
// at the end.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Takes a copy, so sorting leaves the caller's samples in time order. With an even count it gives
// the upper of the two middle values: for 4 samples, index 2, the third smallest. No samples give
// 0.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Calls f once per run and times each call whole. What f writes to its captures is left over from
// the last run, so callers can inspect it untimed.
template <typename F>
double MedianMs(int runs, F f) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        const auto a = Clock::now();
        f();
        t.push_back(Ms(Clock::now() - a));
    }
    return Median(t);
}

// A file that cannot be opened gives an empty vector rather than an error.
std::vector<std::uint8_t> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Mean absolute error over every colour channel of every frame, 0-255.
double GifError(const std::vector<std::uint8_t>& gif,
                const std::vector<engine::PixelImage>& frames) {
    // The stream only borrows the bytes of `gif`; the 1 passed to the loader makes it close the
    // stream, also when loading fails.
    SDL_RWops* rw = SDL_RWFromConstMem(gif.data(), static_cast<int>(gif.size()));
    IMG_Animation* anim = IMG_LoadAnimation_RW(rw, 1);
    if (!anim) return -1;
    double sum = 0;
    std::size_t n = 0;
    // Stops at the shorter of the two sequences, so surplus frames on either side do not enter the
    // mean.
    for (int i = 0; i < anim->count && i < static_cast<int>(frames.size()); ++i) {
        const engine::PixelImage got = engine::png::FromSurface(anim->frames[i]);
        const auto& want = frames[static_cast<std::size_t>(i)];
        for (std::size_t k = 0; k < want.rgba.size() && k < got.rgba.size(); ++k) {
            // Every fourth byte is alpha, which is not compared. A pixel that is off by 3 in red
            // alone adds 3 to the sum and 3 channels to n, so by itself it gives an error of 1.
            if (k % 4 == 3) continue;
            sum += std::abs(int{want.rgba[k]} - int{got.rgba[k]});
            ++n;
        }
    }
    IMG_FreeAnimation(anim);
    // -1 means that nothing could be compared, which a real mean can never be.
    return n ? sum / static_cast<double>(n) : -1;
}

// Starts a program through PATH and waits for it to end, so a timer around the call covers the
// child's whole life. True only for a normal exit with status 0; a failed start or a death by
// signal gives false.
bool Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // The pointers lead into the strings of `args`, which must stay unchanged until the spawn; the
    // list has to end in a null pointer.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool HaveFfmpeg() {
    // `command` is built into the shell, hence sh instead of a direct start.
    return Run({"sh", "-c", "command -v ffmpeg >/dev/null 2>&1"});
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    // The bound i + 1 < argc ignores a trailing --runs without a value. Text that is not a number
    // reads as 0 and is raised to 1.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The final 0 keeps a value that the caller has already set.
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    // The process id keeps two runs at the same time out of each other's files.
    const fs::path dir =
        fs::temp_directory_path() / ("purrlot_bench_capture_" + std::to_string(getpid()));
    fs::create_directories(dir / "data");
    engine::Paths::SetAssetsDir(PURRLOT_TEST_ASSETS_DIR);
    engine::Paths::SetPersistentDataDir(dir / "data");
    engine::Preferences::Instance().Open(dir / "prefs.json");
    game::DBManager::Env().persistentDataPath = dir / "data";
    bool ok = false;
    // `ok` is read straight after Init, so this relies on the callback having run by the time Init
    // returns.
    game::DBManager().Init([&](bool a) { ok = a; });
    if (!ok) {
        std::fprintf(stderr, "database start failed\n");
        return 1;
    }
    engine::EngineConfig config;
    config.width = 1080;
    config.height = 1920;
    config.headless = true;
    config.virtualClock = true;
    config.targetFps = 0;
    engine::Engine eng(std::move(config));
    if (!eng.ok()) return 1;
    game::DressUpScreen::Build(eng.world());
    for (int i = 0; i < 5; ++i) eng.Step();
    engine::GameObject* cat = eng.world().Find("Cat");
    auto* camera = engine::Camera::main();
    if (!cat || !camera) return 1;

    if (auto* c = cat->GetComponent<game::Cat>()) c->SetCatPartsAnim(true);
    // 20 frames of a recording at 540x960, as the recorder keeps them for a 1080x1920 screen:
    // one every 0.1 s of the nod.
    std::vector<engine::PixelImage> frames;
    for (int f = 0; f < 20; ++f) {
        // Six steps for 0.1 s make one step 1/60 s.
        for (int s = 0; s < 6; ++s) eng.Step();
        engine::PixelImage p = camera->RenderToImage(540, 960);
        p.MakeOpaque();
        frames.push_back(std::move(p));
    }

    std::printf("Renderer: SDL_VIDEODRIVER=%s, %d runs each (median)\n\n",
                std::getenv("SDL_VIDEODRIVER"), runs);
    std::printf("| Case | time | size | mean abs. error |\n|---|---|---|---|\n");
    for (int threads : {2, 1}) {
        engine::gif::EncodeOptions o;
        o.delayCentiseconds = engine::gif::DelayFor(30);
        o.threads = threads;
        std::vector<std::uint8_t> gif;
        const double t = MedianMs(runs, [&] { gif = *engine::gif::Encode(frames, o); });
        std::printf("| GIF, ours (%d thread%s) | %.0f ms | %zu KB | %.2f |\n", threads,
                    threads > 1 ? "s" : "", t, gif.size() / 1024, GifError(gif, frames));
    }
    // Both encoders get the same pixels and a rate of 30, but ffmpeg's time also includes starting
    // the process, reading the raw file and writing the GIF.
    if (HaveFfmpeg()) {
        const fs::path raw = dir / "frames.rgba", out = dir / "ffmpeg.gif";
        {
            // The raw file has no header, so the command line must state size and pixel format:
            // 540 x 960 x 4 = 2,073,600 bytes a frame. The enclosing block closes the stream, and
            // so flushes it, before ffmpeg reads the file.
            std::ofstream f(raw, std::ios::binary);
            for (const auto& p : frames)
                f.write(reinterpret_cast<const char*>(p.rgba.data()),
                        static_cast<std::streamsize>(p.rgba.size()));
        }
        bool ran = true;
        // About half the runs: 5 become 3, and 1 stays 1.
        const double t = MedianMs(std::max(1, runs / 2 + 1), [&] {
            // After one failure the && skips the remaining starts, and no row is printed. -y lets
            // each run overwrite the previous output.
            ran =
                ran && Run({"ffmpeg", "-y", "-loglevel", "error", "-f", "rawvideo", "-pix_fmt",
                            "rgba", "-s", "540x960", "-framerate", "30", "-i", raw.string(),
                            "-filter_complex", "[0:v]split[a][b];[a]palettegen[p];[b][p]paletteuse",
                            "-loop", "0", out.string()});
        });
        const auto gif = ReadAll(out);
        if (ran)
            std::printf("| GIF, ffmpeg palettegen+paletteuse | %.0f ms | %zu KB | %.2f |\n", t,
                        gif.size() / 1024, GifError(gif, frames));
    } else {
        std::printf("| GIF, ffmpeg | (not installed: skipped) | | |\n");
    }

    // A still of the whole screen.
    engine::PixelImage still = camera->RenderToImage(1080, 1920);
    still.MakeOpaque();
    {
        // The surface does not copy the pixels, so `still` must outlive it. The conversion to
        // RGB24 happens before the timer starts.
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormatFrom(still.rgba.data(), still.width, still.height, 32,
                                               still.width * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
        const fs::path file = dir / "img_savepng.png";
        const double t = MedianMs(runs, [&] { IMG_SavePNG(rgb, file.c_str()); });
        std::printf("| PNG 1080x1920, IMG_SavePNG | %.0f ms | %zu KB | |\n", t,
                    static_cast<std::size_t>(fs::file_size(file)) / 1024);
        SDL_FreeSurface(rgb);
        SDL_FreeSurface(s);
    }
    for (int threads : {4, 1}) {
        engine::png::WriteOptions o;
        o.threads = threads;
        if (const char* l = std::getenv("BENCH_PNG_LEVEL")) o.level = std::atoi(l);
        const fs::path file = dir / "ours.png";
        std::size_t size = 0;
        // Encoding and writing the file are timed together, as IMG_SavePNG does both. The stream
        // closes at the end of the lambda, inside the measured time.
        const double t = MedianMs(runs, [&] {
            auto bytes = engine::png::EncodeFast(still, o);
            std::ofstream f(file, std::ios::binary);
            f.write(reinterpret_cast<const char*>(bytes->data()),
                    static_cast<std::streamsize>(bytes->size()));
            size = bytes->size();
        });
        // Reads the last written file back and compares every byte, alpha included; any difference
        // marks the row.
        auto back = engine::png::Load(file);
        const bool same = back && back->rgba == still.rgba;
        std::printf("| PNG 1080x1920, ours (%d thread%s)%s | %.0f ms | %zu KB | |\n", threads,
                    threads > 1 ? "s" : "", same ? "" : " DECODES WRONG", t, size / 1024);
    }

    // The main thread while the recorder encodes: every frame's time beside steady frames.
    auto* recorder = cat->world().Find("Main Camera")->GetComponent<engine::GifRecorder>();
    if (!recorder) {
        std::fprintf(stderr, "no recorder on the camera\n");
        return 1;
    }
    std::vector<double> steady, during;
    // One pixel read back after each frame waits for the renderer to finish it, as a window's
    // presentation does.
    const engine::RectI corner{0, 0, 1, 1};
    // The read-back sits inside the timed part, so the wait for the renderer counts towards the
    // frame.
    auto frame = [&] {
        const auto a = Clock::now();
        eng.Step();
        (void)eng.backend().ReadPixels(&corner);
        return Ms(Clock::now() - a);
    };
    auto measureSteady = [&] {
        for (int i = 0; i < 60; ++i) steady.push_back(frame());
    };
    measureSteady();
    recorder->Record();
    std::vector<double> recording;
    // 120 steps with one frame kept in six give the 20 that the table prints as a constant.
    for (int i = 0; i < 120; ++i) recording.push_back(frame());
    bool done = false;
    // `done` is a plain bool polled by the loop below, which relies on the callback running on
    // this thread while the engine steps.
    recorder->Save([](int, int) {}, [&](std::vector<std::uint8_t>) { done = true; });
    const auto start = Clock::now();
    // Goes on for at least 10 frames even if the encoder finishes sooner, so the median has
    // samples; the printed encode time then covers those frames too. The cap ends the wait if the
    // callback never comes.
    while (!done || during.size() < 10) {
        during.push_back(frame());
        if (during.size() > 10000) break;
    }
    const double encodeMs = Ms(Clock::now() - start);
    measureSteady();  // before and after, so a change in the machine's load shows in both
    // Goes to stderr, so the table on stdout stays whole.
    if (std::getenv("BENCH_CAPTURE_FRAMES"))
        for (std::size_t i = 0; i < during.size(); ++i)
            std::fprintf(stderr, "%zu %.2f\n", i, during[i]);
    std::printf("| Frame, steady (%zu frames) | median %.1f ms, max %.1f ms | | |\n", steady.size(),
                Median(steady), *std::max_element(steady.begin(), steady.end()));
    std::printf(
        "| Frame while recording (%zu frames, %d kept) | median %.1f ms, max %.1f ms | | |\n",
        recording.size(), 20, Median(recording),
        *std::max_element(recording.begin(), recording.end()));
    std::printf(
        "| Frame while a GIF encodes (%zu frames, %.0f ms) | median %.1f ms, max %.1f ms | | |\n",
        during.size(), encodeMs, Median(during), *std::max_element(during.begin(), during.end()));
    // With the error code a failed removal is ignored instead of throwing.
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
