// A first start of the game beside its floor, in the same run: a bare SDL program that loads and
// draws the same three atlas pictures. Each measurement runs in a fresh child process (cold
// caches of the program, honest peak memory); the figures are medians over the runs.
//   build/bin/bench_startup [runs] [--frames] [--paced]   (default 5; headless: SDL's dummy
//   driver, software; --frames lists the game's long frames and its memory on stderr; --paced
//   shows at most 60 frames a second, so the fixed waits take the wall time a player waits)
// The game runs on the virtual clock, so its fixed waits (the opening, the half-second before
// the dress-up screen) take no wall time: what is left is the real work of the start.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/scene/World.h"
#include "game/dressup/DressUpScreen.h"
#include "game/shell/ShellScenes.h"
#include "platform/Services.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Figures {
    double totalMs = 0;         // start to the first interactive frame of the dress-up screen
    double afterWaitsMs = 0;    // from the end of the last fixed wait to that frame
    double longestFrameMs = 0;  // the longest frame of the whole start
    double peakRssMiB = 0;
};

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Set by --frames: the game's frames over 10 ms and its memory, to see where a start goes.
bool g_timeline = false;
// Set by --paced: frames at most 60 a second of wall time, as a window shows them, so the fixed
// waits last as long as a player waits and the workers get that time.
bool g_paced = false;

double RssMiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024.0) / 1024.0;
}

double PeakRssMiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

const char* kAtlases[] = {"Atlas/kind.png", "Atlas/item.png", "Atlas/theme.png"};

Figures Floor() {
    const auto t0 = Clock::now();
    Figures f;
    SDL_Init(SDL_INIT_VIDEO);
    IMG_Init(IMG_INIT_PNG);
    SDL_Window* w = SDL_CreateWindow("floor", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    std::vector<SDL_Texture*> textures;
    for (const char* a : kAtlases) {
        SDL_Surface* s = IMG_Load((fs::path(PURRLOT_TEST_ASSETS_DIR) / a).c_str());
        if (!s) continue;
        textures.push_back(SDL_CreateTextureFromSurface(r, s));
        SDL_FreeSurface(s);
    }
    SDL_RenderClear(r);
    for (auto* t : textures) SDL_RenderCopy(r, t, nullptr, nullptr);
    SDL_RenderPresent(r);
    f.totalMs = f.afterWaitsMs = f.longestFrameMs = Ms(Clock::now() - t0);
    f.peakRssMiB = PeakRssMiB();
    for (auto* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    IMG_Quit();
    SDL_Quit();
    return f;
}

Figures Game() {
    const auto t0 = Clock::now();
    Figures f;
    const fs::path data = fs::temp_directory_path() / ("purrlot-bench-" + std::to_string(getpid()));
    fs::remove_all(data);
    engine::Paths::SetPersistentDataDir(data);
    engine::Paths::SetAssetsDir(PURRLOT_TEST_ASSETS_DIR);
    platform::DesktopOptions o;
    o.consent = true;  // a stored answer: no form to wait for
    platform::Services::Get().Configure(o);
    game::DressUpScreen::Register();
    game::ShellScenes::Register();
    engine::EngineConfig c;
    c.headless = true;
    c.virtualClock = true;
    c.width = 540;
    c.height = 960;
    {
        engine::Engine eng(std::move(c));
        eng.world().LoadScene(std::string(game::ShellScenes::FIRST_SCENE));
        eng.world().ApplyPendingScene();
        Clock::time_point waitsOver{};
        int framesOnScreen = -1;
        for (int frame = 0; frame < 20000 && framesOnScreen < 2; ++frame) {
            const bool before = eng.world().activeScene() == "MainScene";
            const auto s = Clock::now();
            eng.Step();
            const auto e = Clock::now();
            f.longestFrameMs = std::max(f.longestFrameMs, Ms(e - s));
            if (g_paced)
                std::this_thread::sleep_until(
                    t0 + std::chrono::duration_cast<Clock::duration>(
                             std::chrono::duration<double>((frame + 1) / 60.0)));
            if (g_timeline && (Ms(e - s) > 10 || framesOnScreen >= 0))
                std::fprintf(stderr, "frame %5d %-10s %7.1f ms at %7.1f ms, RSS %6.1f MiB\n", frame,
                             eng.world().activeScene().c_str(), Ms(e - s), Ms(e - t0), RssMiB());
            // The frame that ends the half-second wait loads the dress-up scene at its end.
            if (!before && eng.world().activeScene() == "MainScene") {
                waitsOver = s;
                framesOnScreen = 0;
            } else if (framesOnScreen >= 0) {
                ++framesOnScreen;  // the next frame starts every component: it is interactive
            }
        }
        const auto end = Clock::now();
        if (g_timeline) {
            if (FILE* st = std::fopen("/proc/self/status", "r")) {
                char line[256];
                while (std::fgets(line, sizeof line, st)) {
                    const std::string_view l(line);
                    if (l.starts_with("Rss") || l.starts_with("VmHWM")) std::fputs(line, stderr);
                }
                std::fclose(st);
            }
        }
        f.totalMs = Ms(end - t0);
        f.afterWaitsMs = waitsOver.time_since_epoch().count() ? Ms(end - waitsOver) : -1;
        f.peakRssMiB = PeakRssMiB();
    }
    fs::remove_all(data);
    return f;
}

// Runs one measurement in a child process and reads its figures back through a pipe.
Figures InChild(Figures (*measure)()) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const Figures f = measure();
        (void)!write(fds[1], &f, sizeof f);
        _exit(0);
    }
    close(fds[1]);
    Figures f{};
    if (read(fds[0], &f, sizeof f) != static_cast<ssize_t>(sizeof f)) f = {};
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return f;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int runs = 5;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--frames")
            g_timeline = true;
        else if (std::string_view(argv[i]) == "--paced")
            g_paced = true;
        else
            runs = std::max(1, std::atoi(argv[i]));
    }
    std::vector<Figures> floor, game;
    for (int i = 0; i < runs; ++i) {  // interleaved, so both see the same machine
        floor.push_back(InChild(Floor));
        game.push_back(InChild(Game));
    }
    auto col = [](const std::vector<Figures>& v, double Figures::*m) {
        std::vector<double> x;
        for (const auto& f : v) x.push_back(f.*m);
        return Median(x);
    };
    struct Row {
        const char* name;
        double Figures::*m;
        const char* goal;
    } rows[] = {
        {"start to first interactive frame (ms)", &Figures::totalMs, "-"},
        {"after the last fixed wait (ms)", &Figures::afterWaitsMs, "<= 100"},
        {"longest frame of the start (ms)", &Figures::longestFrameMs, "<= 50"},
        {"peak RSS (MiB)", &Figures::peakRssMiB, "<= 1.2x floor"},
    };
    std::printf("Start-up, median of %d runs (headless, %s%s)\n\n", runs,
                std::getenv("SDL_VIDEODRIVER") &&
                        std::string_view(std::getenv("SDL_VIDEODRIVER")) == "offscreen"
                    ? "GL"
                    : "software renderer",
                g_paced ? ", paced at 60 frames a second" : "");
    std::printf("| %-38s | %8s | %8s | %6s | %-13s |\n", "figure", "game", "floor", "ratio",
                "goal");
    std::printf("|%s|%s|%s|%s|%s|\n", std::string(40, '-').c_str(), std::string(10, '-').c_str(),
                std::string(10, '-').c_str(), std::string(8, '-').c_str(),
                std::string(15, '-').c_str());
    for (const auto& r : rows) {
        const double g = col(game, r.m), fl = col(floor, r.m);
        std::printf("| %-38s | %8.1f | %8.1f | %6.2f | %-13s |\n", r.name, g, fl,
                    fl > 0 ? g / fl : 0, r.goal);
    }
    return 0;
}
