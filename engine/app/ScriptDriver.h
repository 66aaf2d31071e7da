#pragma once
// Plays player actions, one per line, through injected input (the headless driver and tests):
//   wait SECONDS | frames N | tap PATH | drag PATH DX DY | drag PATH to PATH | back |
//   type TEXT | key NAME | screenshot FILE.png | expect PATH | expect-not PATH | scrollto PATH |
//   resize W H | quit
//   press PATH | move DX DY | move to PATH | release   (a drag held across lines)
// PATH is an object name path (World's rules, `*` for one level). A tap lands at the centre of
// the object's on-screen rectangle, so a covered control gets no tap. An object inside scroll
// views that is clipped or outside them is first scrolled fully into view, as a player swipes
// to it (`tap`, the pressed object of `drag` and `press`, and `scrollto`, which does only that). DX
// DY are screen pixels (y down). Blank lines and lines starting with '#' are skipped.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/Engine.h"

namespace engine {

class ScriptDriver {
  public:
    explicit ScriptDriver(Engine& engine, std::filesystem::path screenshotDir = {});

    struct Result {
        bool ok = true;
        int line = 0;         // 1-based line that failed
        std::string message;  // "line 3: tap Button:Ok: no such object"
        bool quit = false;    // the script asked to quit
    };
    Result RunScript(std::string_view text);
    // Reads every line as RunScript would, acting on none: the first line that does not read.
    Result Check(std::string_view text);
    Result RunFile(const std::filesystem::path& file);
    // One action, stepping as many frames as it needs; false with *error on failure.
    bool RunLine(std::string_view line, std::string* error);

    // The building blocks, for tests.
    void StepFrames(int n);
    void StepSeconds(double seconds);
    bool Tap(std::string_view path, std::string* error);
    void TapAt(Vec2 screen);
    void DragFromTo(Vec2 from, Vec2 to, int steps = 10);
    bool Screenshot(const std::filesystem::path& file, std::string* error);
    // Scrolls every scroll view around the object until it is fully shown; false with *error
    // when one cannot show it whole.
    bool ScrollTo(std::string_view path, std::string* error);
    // Resizes the window (the output, headless) to w x h as a player does, and steps until the
    // view has taken it (Engine::ResizeOutput).
    void Resize(int w, int h);

    // Frames a drag takes from press to release.
    int dragSteps = 10;

  private:
    std::optional<Vec2> CentreOf(std::string_view path, std::string* error);

    Engine& engine_;
    std::filesystem::path screenshotDir_;
    bool quit_ = false;
    bool checkOnly_ = false;
    // Where a press held across lines is (press, move, release).
    std::optional<Vec2> held_;
};

}  // namespace engine
