// The program: reads the command line, opens the window (or the headless output), loads the first
// scene and runs frames until the player quits; headless, it plays a script of player actions.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include <unistd.h>

#include "engine/app/Engine.h"
#include "engine/app/ScriptDriver.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Version.h"
#include "engine/render/RecordingRenderBackend.h"
#include "game/app/DemoScene.h"
#include "game/app/GameTour.h"
#include "game/app/Monkey.h"
#include "game/app/UiDemoScene.h"
#include "game/catalog/UpdateCatalogCommand.h"
#include "game/dressup/DressUpScreen.h"
#include "game/dressup/MainCanvas.h"
#include "game/shell/ShellScenes.h"
#include "platform/Services.h"

namespace {

// What the command line asked for. Zero or empty means not given: width 0 picks a default size,
// maxFrames 0 sets no limit, monkeyEvents 0 means no monkey run, and an empty scene means the
// first one.
struct Options {
    bool headless = false;
    int width = 0, height = 0;
    std::string script;
    std::string screenshotDir;
    std::string scene;
    long maxFrames = 0;
    long monkeyEvents = 0;
    std::uint32_t seed = 1;
};

// Accepts the text only if the number uses it up entirely: "12" passes, while "12x", "" and a
// value too large for long fail. A leading minus is allowed, so callers check the range
// themselves.
bool ParseLong(std::string_view v, long& out) {
    const auto r = std::from_chars(v.data(), v.data() + v.size(), out);
    return r.ec == std::errc{} && r.ptr == v.data() + v.size();
}

// Writes w and h only on success. "540x960" splits at the first x into 540 and 960; "540x960x2"
// fails because "960x2" is not a whole number. The range check comes before the casts, so they
// cannot overflow.
bool ParseSize(std::string_view v, int& w, int& h) {
    const auto x = v.find('x');
    long a = 0, b = 0;
    if (x == std::string_view::npos || !ParseLong(v.substr(0, x), a) ||
        !ParseLong(v.substr(x + 1), b) || a < 64 || b < 64 || a > 8192 || b > 8192)
        return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

// Portrait, the design size 1080x1920 scaled down to fit the display.
void DefaultWindowSize(bool headless, int& w, int& h) {
    // Headless runs keep this fixed size, so their screenshots do not depend on the machine's
    // display.
    w = 540, h = 960;
    if (headless) return;
    if (const auto usable = engine::Engine::UsableDisplaySize()) {
        const auto [uw, uh] = *usable;
        // Takes the tighter of 90 percent of the height and of the width, and does not enlarge
        // past the design size. A usable area of 1920x1080 gives min(1, 0.506, 1.6) = 0.506, a
        // window of about 546x972.
        const double s = std::min({1.0, 0.9 * uh / 1920.0, 0.9 * uw / 1080.0});
        w = static_cast<int>(1080 * s);
        h = static_cast<int>(1920 * s);
    }
}

// The handlers run during Parse and write through a reference to o, so o must still be alive then.
// A handler that returns false rejects its value, with the reason in err.
void RegisterFlags(engine::CommandLine& cli, Options& o) {
    cli.SetProgram("purrlot", engine::Version(),
                   "A cat dress-up game. Without a display, try --headless.");
    cli.Add("--headless", "",
            "run without a window (SDL dummy video, software renderer, virtual clock)",
            [&o](std::string_view, std::string*) { return o.headless = true; });
    cli.Add("--data-dir", "DIR", "per-user data folder (default $XDG_DATA_HOME/purrlot)",
            [](std::string_view v, std::string* err) {
                std::error_code ec;
                if (v.empty()) {
                    *err = "needs a folder";
                    return false;
                }
                // A folder that does not exist yet is accepted; only an existing path that is
                // something else is refused. The assets folder below, by contrast, must already be
                // there.
                if (std::filesystem::exists(std::string(v), ec) &&
                    !std::filesystem::is_directory(std::string(v), ec)) {
                    *err = "not a folder";
                    return false;
                }
                engine::Paths::SetPersistentDataDir(std::string(v));
                return true;
            });
    cli.Add("--assets-dir", "DIR", "packaged assets folder",
            [](std::string_view v, std::string* err) {
                if (!std::filesystem::is_directory(std::string(v))) {
                    *err = "not a folder";
                    return false;
                }
                engine::Paths::SetAssetsDir(std::string(v));
                return true;
            });
    cli.Add("--window", "WxH", "window size in pixels (default: 1080x1920 scaled to fit)",
            [&o](std::string_view v, std::string* err) {
                if (ParseSize(v, o.width, o.height)) return true;
                *err = "expected WIDTHxHEIGHT, 64 to 8192 pixels a side, for example 540x960";
                return false;
            });
    cli.Add("--script", "FILE", "play the player actions in FILE, then exit",
            [&o](std::string_view v, std::string*) {
                o.script = v;
                return true;
            });
    cli.Add("--screenshot-dir", "DIR", "where the script's screenshots go",
            [&o](std::string_view v, std::string*) {
                o.screenshotDir = v;
                return true;
            });
    cli.Add("--scene", "NAME", "start in this scene instead of the intro screen",
            [&o](std::string_view v, std::string*) {
                // Whether the scene exists can be checked only after the scenes are registered, so
                // main does that later.
                o.scene = v;
                return true;
            });
    cli.Add("--max-frames", "N", "stop after N frames", [&o](std::string_view v, std::string* e) {
        // Zero is refused here because it stands for no limit in Options.
        if (ParseLong(v, o.maxFrames) && o.maxFrames > 0) return true;
        *e = "expected a positive number";
        return false;
    });
    cli.Add("--nod", "", "start the head nod when the dress-up screen opens, as a capture does",
            [](std::string_view, std::string*) {
                game::MainCanvas::startPartsMotionOnOpen = true;
                return true;
            });
    cli.Add("--seed", "N", "seed the random source (repeatable runs)",
            [&o](std::string_view v, std::string* e) {
                long s = 0;
                if (!ParseLong(v, s)) {
                    *e = "expected a number";
                    return false;
                }
                // The cast wraps modulo 2^32, so -1 becomes 4294967295. The seed is kept as well
                // as applied, because the monkey run receives it as an argument.
                o.seed = static_cast<std::uint32_t>(s);
                engine::Random::Seed(o.seed);
                return true;
            });
    cli.Add("--monkey", "N",
            "play N random player events headless from the intro screen, checking after each that "
            "the stored main cat is the one on screen (with --seed; exits 3 on a mismatch)",
            [&o](std::string_view v, std::string* e) {
                if (ParseLong(v, o.monkeyEvents) && o.monkeyEvents > 0) {
                    // A monkey run implies headless, and with that the virtual clock and, unless a
                    // script or data folder is given, the temporary data folder.
                    o.headless = true;
                    return true;
                }
                *e = "expected a positive number of events";
                return false;
            });
}

}  // namespace

// The order matters: flags, then data folder, scene registration, engine, first scene, and last
// one of monkey, script or normal play. Exit codes set here are 1 for a display or script failure,
// 2 for an unknown scene and 3 for a failed monkey run.
int main(int argc, char** argv) {
    Options o;
    engine::CommandLine cli;
    RegisterFlags(cli, o);
    platform::DesktopOptions deviceOptions;
    platform::AddDesktopFlags(cli, deviceOptions);
    cli.Add(
        "--update-catalog", "",
        "maintenance: refresh the working database's items from the packaged tables, then exit");
    std::string out, err;
    const auto parsed = cli.Parse(argc, argv, out, err);
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    if (parsed.outcome == engine::CommandLine::Outcome::Exit) return parsed.exitCode;
    // Handled before the engine starts, so it needs no display, and before the temporary folder is
    // set up, so it works on the regular data folder or the one from --data-dir.
    if (cli.Has("--update-catalog")) return game::RunUpdateCatalog(std::cout, std::cerr);
    platform::Services::Get().Configure(deviceOptions);

    // The built-in demo meets the game as a new player does, so it must not see (or touch) the
    // player's own saves: it gets a data folder of its own, removed when it ends.
    const bool builtInDemo = o.headless && o.script.empty();  // the monkey too
    std::filesystem::path demoData;
    if (builtInDemo && !cli.Has("--data-dir")) {
        std::error_code ec;
        // The process id keeps two demos running at once out of each other's folder. Ids get
        // reused, so leftovers under the same name are cleared before use.
        demoData = std::filesystem::temp_directory_path(ec) /
                   ("purrlot-demo-" + std::to_string(static_cast<long>(getpid())));
        std::filesystem::remove_all(demoData, ec);
        engine::Paths::SetPersistentDataDir(demoData);
    }
    // Cleans up on each return below, the early failures included. It is declared before the
    // engine and so destroyed after it, when the engine is done with the folder. An empty path
    // means no temporary folder was made, and nothing is removed.
    struct RemoveOnExit {
        std::filesystem::path dir;
        ~RemoveOnExit() {
            std::error_code ec;
            if (!dir.empty()) std::filesystem::remove_all(dir, ec);
        }
    } removeDemoData{demoData};

    game::demo::Register();
    game::RegisterUiDemoScene();
    game::DressUpScreen::Register();
    game::ShellScenes::Register();

    engine::EngineConfig config;
    config.headless = o.headless;
    config.virtualClock = o.headless;
    config.maxAspect = game::DressUpScreen::WIDEST_ASPECT;
    if (o.width > 0)
        config.width = o.width, config.height = o.height;
    else
        DefaultWindowSize(o.headless, config.width, config.height);
    // The monkey looks at the store and the scene, not at pixels: its frames are recorded, not
    // drawn, so long runs stay quick.
    if (o.monkeyEvents > 0)
        config.backend =
            std::make_unique<engine::RecordingRenderBackend>(config.width, config.height);
    // The config is moved away here, so code below asks the engine for the size instead.
    engine::Engine eng(std::move(config));
    if (!eng.ok()) {
        std::fputs("purrlot: cannot open the display (try --headless)\n", stderr);
        return 1;
    }
    engine::log::Infof("Purrlot {} at {}x{}{}", engine::Version(), eng.screenWidth(),
                       eng.screenHeight(), o.headless ? " (headless)" : "");

    if (!o.scene.empty() && !engine::World::HasScene(o.scene)) {
        std::fprintf(stderr, "purrlot: no scene named '%s'\n", o.scene.c_str());
        return 2;
    }
    eng.world().LoadScene(o.scene.empty() ? std::string(game::ShellScenes::FIRST_SCENE) : o.scene);
    // LoadScene leaves the change pending; applying it at once means the monkey or script finds
    // the scene in place from its first action.
    eng.world().ApplyPendingScene();

    if (o.monkeyEvents > 0) {
        const auto r = game::Monkey::Run(eng, o.monkeyEvents, o.seed, std::cerr);
        return r.ok ? 0 : 3;
    }
    if (!o.script.empty() || o.headless) {
        std::filesystem::path shots = o.screenshotDir;
        // The default folder is for the built-in demo; a script file without --screenshot-dir
        // passes an empty path on to the driver.
        if (shots.empty() && o.script.empty()) shots = "purrlot-screenshots";
        engine::ScriptDriver driver(eng, shots);
        // Returns true on failure, after printing the message and telling the engine to quit with
        // code 1, so that callers just return.
        auto failed = [&eng](const char* what, const engine::ScriptDriver::Result& r) {
            if (r.ok) return false;
            std::fprintf(stderr, "purrlot: %s %s\n", what, r.message.c_str());
            eng.Quit(1);
            return true;
        };
        auto enter = [&eng](std::string scene) {
            eng.world().LoadScene(std::move(scene));
            eng.world().ApplyPendingScene();
        };
        if (o.script.empty()) {
            // The built-in demo plays the game's start-up, then the UI kit, then the engine's
            // own scene.
            if (failed("game tour", driver.RunScript(game::GameTourScript()))) return 1;
            enter(game::kUiDemoScene);
            if (failed("UI demo", driver.RunScript(game::UiDemoScript()))) return 1;
            enter(std::string(game::demo::kSceneName));
        }
        const auto r = o.script.empty() ? driver.RunScript(game::demo::BuiltInScript())
                                        : driver.RunFile(o.script);
        if (failed("script", r)) return 1;
        // After a script, extra frames run only when --max-frames was given, since a limit of 0
        // would mean running on without end. A script that quit by itself gets none.
        if (!r.quit && o.maxFrames > 0) eng.Run(o.maxFrames);
        eng.Quit(0);
        return 0;
    }
    return eng.Run(o.maxFrames);
}
