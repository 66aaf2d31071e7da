/*
 * Runs a text script against a live engine, one action per line, by injecting input and stepping
 * frames so that the game sees it as a player's. RunScript splits the text and hands each line to
 * RunLine, which parses the action and calls the helpers; the first failing line ends the run with
 * its number and reason. Pointer actions turn an object path into a screen point, after scrolling
 * the object into view where the action calls for it. A press stays held in held_ across lines
 * until a release. Check sends the same text through the same parser with checkOnly_ set, so that
 * no frame is stepped.
 */
#include "engine/app/ScriptDriver.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/PngCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {
// Carriage returns are dropped at the end only, which lets scripts with CRLF line ends parse like
// the others.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Cuts the first word off s and leaves the trimmed remainder in it: "drag A to B" returns "drag"
// and leaves "A to B". With no word left, both are empty.
std::string_view NextWord(std::string_view& s) {
    s = Trim(s);
    const auto sp = s.find_first_of(" \t");
    std::string_view w = s.substr(0, sp);
    s = sp == std::string_view::npos ? std::string_view{} : Trim(s.substr(sp));
    return w;
}

// The whole text must be the number, so "0.5s" and an empty string fail. from_chars also reads
// "inf" and "nan", which isfinite turns away.
bool ParseDouble(std::string_view s, double& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size() && std::isfinite(out);
}

bool ParseInt(std::string_view s, long& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

// A typo such as "wait 1e9" must not hang a test run.
constexpr double kMaxWaitSeconds = 3600;
// At 60 frames a second this equals the 3600 seconds that wait allows.
constexpr long kMaxFrames = 216000;
// The sides a window may take, as --window allows.
constexpr long kMinSide = 64, kMaxSide = 8192;

// Always returns false, so a caller can report and leave in one statement. A null error is
// accepted and the reason is dropped.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}
}  // namespace

ScriptDriver::ScriptDriver(Engine& engine, std::filesystem::path screenshotDir)
    : engine_(engine), screenshotDir_(std::move(screenshotDir)) {}

// A quit request ends the loop early, so fewer than n frames may run.
void ScriptDriver::StepFrames(int n) {
    for (int i = 0; i < n && !engine_.quitRequested(); ++i) engine_.Step();
}

// On a virtual clock the time becomes a frame count, rounded up. The small subtraction keeps a
// division that lands just above a whole number from adding a frame: 0.5 s at 1/60 s gives 30
// frames, 0.51 s gives 31.
void ScriptDriver::StepSeconds(double seconds) {
    Clock& c = engine_.clock();
    if (c.isVirtual()) {
        StepFrames(static_cast<int>(std::ceil(seconds / c.fixedStep() - 1e-6)));
        return;
    }
    // On a real clock frames run until the time has passed. The sleep is 16 ms, from the integer
    // division 1000 / 60, and comes on top of the time Step itself takes.
    const double until = c.realtimeSinceStartup() + seconds;
    while (c.realtimeSinceStartup() < until && !engine_.quitRequested()) {
        engine_.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1000 / 60));
    }
}

// The engine takes a new size only after it has held still for kResizeSettleSeconds, so the wait
// goes slightly past that: 0.25 + 0.05 s is 18 virtual frames at 1/60 s. The two frames at the end
// let the game run with the new layout before the next action.
void ScriptDriver::Resize(int w, int h) {
    engine_.ResizeOutput(w, h);
    StepSeconds(Engine::kResizeSettleSeconds + 0.05);
    // A window manager's answer, or a held press, can keep it waiting a little longer.
    for (int i = 0; i < 120 && engine_.resizePending() && !engine_.quitRequested(); ++i)
        StepSeconds(1.0 / 60);
    StepFrames(2);
}

// Gives the middle of the object's screen rectangle, or nothing with the reason in error. The far
// edges are exclusive: in a view 540 wide, x = 539.5 is accepted and x = 540 is off screen. Only
// the centre has to be inside.
std::optional<Vec2> ScriptDriver::CentreOf(std::string_view path, std::string* error) {
    GameObject* o = engine_.world().Find(path);
    if (!o) {
        Fail(error, fmt::format("no active object {}", path));
        return std::nullopt;
    }
    const auto r = engine_.ScreenRect(*o);
    if (!r) {
        Fail(error, fmt::format("{} has no on-screen rectangle", o->Path()));
        return std::nullopt;
    }
    const Vec2 c{r->x + r->w * 0.5f, r->y + r->h * 0.5f};
    if (c.x < 0 || c.y < 0 || c.x >= engine_.screenWidth() || c.y >= engine_.screenHeight()) {
        Fail(error, fmt::format("{} is off screen (centre {:.0f},{:.0f})", o->Path(), c.x, c.y));
        return std::nullopt;
    }
    return c;
}

// Press and release go into separate frames, so the game sees the pointer down for one whole frame
// before it comes up.
void ScriptDriver::TapAt(Vec2 p) {
    Input& in = engine_.input();
    in.InjectPointerMove(p);
    in.InjectPointerDown(p);
    engine_.Step();
    in.InjectPointerUp(p);
    engine_.Step();
}

// Walks up the parents and asks each enabled ScrollRect to bring the object into view. With none
// above it, this succeeds without stepping a frame. When an outer view fails, the inner ones have
// already been scrolled and stay so.
bool ScriptDriver::ScrollTo(std::string_view path, std::string* error) {
    GameObject* o = engine_.world().Find(path);
    if (!o) return Fail(error, fmt::format("no active object {}", path));
    RectTransform* target = o->rectTransform();
    if (!target) return true;  // not a screen object: nothing scrolls it
    // Innermost view first: an outer one then moves the inner view with the object in it.
    bool moved = false;
    for (GameObject* a = o->parent(); a; a = a->parent()) {
        auto* scroll = a->GetComponent<ScrollRect>();
        if (!scroll || !scroll->enabled()) continue;
        if (!scroll->ScrollIntoView(*target))
            return Fail(error,
                        fmt::format("{} cannot be scrolled fully into {}", o->Path(), a->Path()));
        moved = true;
    }
    // The frame after shows it where it now is.
    if (moved) engine_.Step();
    return true;
}

bool ScriptDriver::Tap(std::string_view path, std::string* error) {
    if (!ScrollTo(path, error)) return false;
    // Measured only after the scrolling, which may have moved the object.
    const auto c = CentreOf(path, error);
    if (!c) return false;
    TapAt(*c);
    return true;
}

// Takes steps + 2 frames: one for the press, one for each move and one for the release. With 4
// steps the pointer stops at 0.25, 0.5, 0.75 and 1 of the way, so it has reached the end point a
// frame before it is let go.
void ScriptDriver::DragFromTo(Vec2 from, Vec2 to, int steps) {
    Input& in = engine_.input();
    steps = std::max(1, steps);
    in.InjectPointerMove(from);
    in.InjectPointerDown(from);
    engine_.Step();
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        in.InjectPointerMove(from + (to - from) * t);
        engine_.Step();
    }
    in.InjectPointerUp(to);
    engine_.Step();
}

// With a screenshot folder set, the file must stay below it; without one, the path is used as
// given. Missing parent folders are created before the frame is drawn.
bool ScriptDriver::Screenshot(const std::filesystem::path& file, std::string* error) {
    std::filesystem::path p = file;
    if (!screenshotDir_.empty()) {
        // A script names pictures inside the folder it was given, never a path elsewhere.
        if (!p.is_relative() || p.has_root_name())
            return Fail(error, "a screenshot path must be relative to the screenshot folder");
        // Compares whole path parts, so "a..b.png" passes, while "a/../b.png" is refused even
        // though it would end up inside the folder.
        for (const auto& part : p)
            if (part == "..")
                return Fail(error, "a screenshot path cannot leave the screenshot folder");
        p = screenshotDir_ / p;
    }
    if (p.has_parent_path()) {
        std::string why;
        if (!Paths::CreateDirectory(p.parent_path(), &why)) return Fail(error, why);
    }
    const PixelImage img = engine_.Screenshot();
    if (img.Empty()) return Fail(error, "the frame could not be read back");
    std::string why;
    if (!png::Save(p, img, true, &why)) return Fail(error, why);
    log::Infof("Screenshot saved: {}", p.string());
    return true;
}

// Returns true for blank lines and # comments. In check mode each branch must return or skip
// before it touches the engine, so a new action needs its own checkOnly_ handling.
bool ScriptDriver::RunLine(std::string_view line, std::string* error) {
    std::string_view rest = Trim(line);
    if (rest.empty() || rest.front() == '#') return true;
    const std::string_view cmd = NextWord(rest);
    Input& in = engine_.input();
    if (cmd == "wait") {
        double s = 0;
        if (!ParseDouble(rest, s) || s < 0) return Fail(error, "wait needs seconds (wait 0.5)");
        if (s > kMaxWaitSeconds)
            return Fail(error, fmt::format("wait at most {} seconds", kMaxWaitSeconds));
        if (!checkOnly_) StepSeconds(s);
    } else if (cmd == "frames") {
        long n = 0;
        if (!ParseInt(rest, n) || n < 0) return Fail(error, "frames needs a count (frames 10)");
        if (n > kMaxFrames) return Fail(error, fmt::format("frames at most {}", kMaxFrames));
        if (!checkOnly_) StepFrames(static_cast<int>(n));
    } else if (cmd == "tap") {
        // The whole remainder is the path, so names with spaces work here. drag takes its path as
        // one word, because more arguments follow.
        if (rest.empty()) return Fail(error, "tap needs an object path");
        return checkOnly_ || Tap(rest, error);
    } else if (cmd == "drag") {
        const std::string path(NextWord(rest));
        const std::string_view a = NextWord(rest);
        if (checkOnly_) {
            double dx = 0, dy = 0;
            // After "to" any non-empty path will do; otherwise both offsets must be numbers.
            // Whether the objects exist shows only in a real run.
            if (path.empty() || (a == "to" ? Trim(rest).empty()
                                           : !ParseDouble(a, dx) || !ParseDouble(Trim(rest), dy)))
                return Fail(error, "drag needs PATH DX DY or PATH to PATH");
            return true;
        }
        if (!ScrollTo(path, error)) return false;
        const auto from = CentreOf(path, error);
        if (!from) return false;
        if (a == "to") {
            // The destination is not scrolled to, so its centre must already be in view once the
            // dragged object has been scrolled in.
            const auto to = CentreOf(Trim(rest), error);
            if (!to) return false;
            DragFromTo(*from, *to, dragSteps);
        } else {
            double dx = 0, dy = 0;
            if (!ParseDouble(a, dx) || !ParseDouble(Trim(rest), dy))
                return Fail(error, "drag needs PATH DX DY or PATH to PATH");
            DragFromTo(*from, *from + Vec2{static_cast<float>(dx), static_cast<float>(dy)},
                       dragSteps);
        }
    } else if (checkOnly_ && (cmd == "back" || cmd == "type" || cmd == "quit" || cmd == "expect" ||
                              cmd == "expect-not")) {
        return true;
    } else if (cmd == "back") {
        in.InjectKey(KeyCode::Escape, true);
        engine_.Step();
        in.InjectKey(KeyCode::Escape, false);
        engine_.Step();
    } else if (cmd == "type") {
        in.InjectText(rest);
        engine_.Step();
    } else if (cmd == "compose") {
        // One step of an IME composition; "compose" alone ends it.
        if (checkOnly_) return true;
        in.InjectComposition(rest);
        engine_.Step();
    } else if (cmd == "key") {
        KeyMod mods = KeyMod::None;
        // KeyFromName also fills mods, which must go with both the press and the release. It runs
        // in check mode as well, so a misspelt key is found without playing the script.
        const KeyCode k = KeyFromName(rest, mods);
        if (k == KeyCode::None) return Fail(error, fmt::format("unknown key {}", rest));
        if (checkOnly_) return true;
        in.InjectKey(k, true, mods);
        engine_.Step();
        in.InjectKey(k, false, mods);
        engine_.Step();
    } else if (cmd == "screenshot") {
        if (rest.empty() || !std::string_view(rest).ends_with(".png"))
            return Fail(error, "screenshot needs a FILE.png");
        if (checkOnly_) return true;
        return Screenshot(std::filesystem::path(std::string(rest)), error);
    } else if (cmd == "expect") {
        if (!engine_.world().Find(rest))
            return Fail(error, fmt::format("expected an active object {}", rest));
    } else if (cmd == "expect-not") {
        if (GameObject* o = engine_.world().Find(rest))
            return Fail(error, fmt::format("{} exists and is active", o->Path()));
    } else if (checkOnly_ && (cmd == "press" || cmd == "move" || cmd == "release")) {
        // The held press is only followed, never made.
        if (cmd == "press") {
            if (held_) return Fail(error, "press while another press is held");
            if (rest.empty()) return Fail(error, "press needs an object path");
            // The position is a placeholder; the check only asks whether a press is held.
            held_ = Vec2{};
        } else if (!held_) {
            return Fail(error, fmt::format("{} needs a press first", cmd));
        } else if (cmd == "release") {
            held_.reset();
        } else if (rest.starts_with("to ")) {
            if (Trim(rest.substr(3)).empty()) return Fail(error, "move needs DX DY or to PATH");
        } else {
            const std::string_view a = NextWord(rest);
            double dx = 0, dy = 0;
            if (!ParseDouble(a, dx) || !ParseDouble(Trim(rest), dy))
                return Fail(error, "move needs DX DY or to PATH");
        }
    } else if (cmd == "scrollto") {
        if (rest.empty()) return Fail(error, "scrollto needs an object path");
        if (checkOnly_) return true;
        return ScrollTo(rest, error);
    } else if (cmd == "press") {
        if (held_) return Fail(error, "press while another press is held");
        if (!ScrollTo(rest, error)) return false;
        const auto at = CentreOf(rest, error);
        if (!at) return false;
        in.InjectPointerMove(*at);
        in.InjectPointerDown(*at);
        engine_.Step();
        // Later move and release lines start from this point, and held_ outlives the script:
        // RunScript does not clear it.
        held_ = *at;
    } else if (cmd == "move") {
        if (!held_) return Fail(error, "move needs a press first");
        std::optional<Vec2> to;
        if (rest.starts_with("to ")) {
            rest.remove_prefix(3);
            to = CentreOf(Trim(rest), error);
            if (!to) return false;
        } else {
            const std::string_view a = NextWord(rest);
            double dx = 0, dy = 0;
            if (!ParseDouble(a, dx) || !ParseDouble(Trim(rest), dy))
                return Fail(error, "move needs DX DY or to PATH");
            // Offsets count from where the pointer is now, not from the original press: two lines
            // of "move 10 0" end 20 pixels to the right.
            to = *held_ + Vec2{static_cast<float>(dx), static_cast<float>(dy)};
        }
        const Vec2 from = *held_;
        const int steps = std::max(1, dragSteps);
        for (int i = 1; i <= steps; ++i) {
            in.InjectPointerMove(from + (*to - from) * (static_cast<float>(i) / steps));
            engine_.Step();
        }
        // The pointer stays down, so further moves can follow and release lets go at this point.
        held_ = *to;
    } else if (cmd == "release") {
        if (!held_) return Fail(error, "release needs a press first");
        in.InjectPointerUp(*held_);
        engine_.Step();
        held_.reset();
    } else if (cmd == "resize") {
        long w = 0, h = 0;
        const std::string_view a = NextWord(rest);
        if (!ParseInt(a, w) || !ParseInt(Trim(rest), h))
            return Fail(error, "resize needs a width and a height in pixels (resize 1280 720)");
        if (w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide)
            return Fail(error,
                        fmt::format("resize takes {} to {} pixels a side", kMinSide, kMaxSide));
        if (!checkOnly_) Resize(static_cast<int>(w), static_cast<int>(h));
    } else if (cmd == "quit") {
        // Only sets the flag; RunScript reads it after the line and stops there.
        quit_ = true;
    } else {
        return Fail(error, fmt::format("unknown action {}", cmd));
    }
    return true;
}

// Lines count from 1 and include blank ones and comments, so the number matches a text editor. A
// final newline adds no extra line. Ending through quit keeps the result's ok untouched and sets
// r.quit, which tells it from running out of lines.
ScriptDriver::Result ScriptDriver::RunScript(std::string_view text) {
    Result r;
    int lineNo = 0;
    quit_ = false;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNo;
        std::string why;
        if (line.find('\0') != std::string_view::npos) {
            r.ok = false;
            r.line = lineNo;
            r.message = fmt::format("line {}: the line holds a NUL byte", lineNo);
            return r;
        }
        if (!RunLine(line, &why)) {
            r.ok = false;
            r.line = lineNo;
            r.message = fmt::format("line {}: {}: {}", lineNo, Trim(line), why);
            return r;
        }
        if (!checkOnly_ && (quit_ || engine_.quitRequested())) {
            r.quit = true;
            break;
        }
    }
    return r;
}

// The script is checked as if no press were held at its start. The real held_ is put aside and
// restored, because the dry run changes it while following press and release.
ScriptDriver::Result ScriptDriver::Check(std::string_view text) {
    checkOnly_ = true;
    const auto held = held_;
    held_.reset();
    Result r = RunScript(text);
    held_ = held;
    checkOnly_ = false;
    return r;
}

ScriptDriver::Result ScriptDriver::RunFile(const std::filesystem::path& file) {
    std::string why;
    auto text = Paths::ReadFile(file, &why);
    if (!text)
        return Result{false, 0, fmt::format("cannot read {}: {}", file.string(), why), false};
    return RunScript(*text);
}

}  // namespace engine
