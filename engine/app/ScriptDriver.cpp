#include "engine/app/ScriptDriver.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/PngCodec.h"

namespace engine {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string_view NextWord(std::string_view& s) {
    s = Trim(s);
    const auto sp = s.find_first_of(" \t");
    std::string_view w = s.substr(0, sp);
    s = sp == std::string_view::npos ? std::string_view{} : Trim(s.substr(sp));
    return w;
}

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
constexpr long kMaxFrames = 216000;

bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}
}  // namespace

ScriptDriver::ScriptDriver(Engine& engine, std::filesystem::path screenshotDir)
    : engine_(engine), screenshotDir_(std::move(screenshotDir)) {}

void ScriptDriver::StepFrames(int n) {
    for (int i = 0; i < n && !engine_.quitRequested(); ++i) engine_.Step();
}

void ScriptDriver::StepSeconds(double seconds) {
    Clock& c = engine_.clock();
    if (c.isVirtual()) {
        StepFrames(static_cast<int>(std::ceil(seconds / c.fixedStep() - 1e-6)));
        return;
    }
    const double until = c.realtimeSinceStartup() + seconds;
    while (c.realtimeSinceStartup() < until && !engine_.quitRequested()) {
        engine_.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1000 / 60));
    }
}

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

void ScriptDriver::TapAt(Vec2 p) {
    Input& in = engine_.input();
    in.InjectPointerMove(p);
    in.InjectPointerDown(p);
    engine_.Step();
    in.InjectPointerUp(p);
    engine_.Step();
}

bool ScriptDriver::Tap(std::string_view path, std::string* error) {
    const auto c = CentreOf(path, error);
    if (!c) return false;
    TapAt(*c);
    return true;
}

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

bool ScriptDriver::Screenshot(const std::filesystem::path& file, std::string* error) {
    std::filesystem::path p = file;
    if (p.is_relative() && !screenshotDir_.empty()) p = screenshotDir_ / p;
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
        StepSeconds(s);
    } else if (cmd == "frames") {
        long n = 0;
        if (!ParseInt(rest, n) || n < 0) return Fail(error, "frames needs a count (frames 10)");
        if (n > kMaxFrames) return Fail(error, fmt::format("frames at most {}", kMaxFrames));
        StepFrames(static_cast<int>(n));
    } else if (cmd == "tap") {
        if (rest.empty()) return Fail(error, "tap needs an object path");
        return Tap(rest, error);
    } else if (cmd == "drag") {
        const std::string path(NextWord(rest));
        const std::string_view a = NextWord(rest);
        const auto from = CentreOf(path, error);
        if (!from) return false;
        if (a == "to") {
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
        in.InjectComposition(rest);
        engine_.Step();
    } else if (cmd == "key") {
        KeyMod mods = KeyMod::None;
        const KeyCode k = KeyFromName(rest, mods);
        if (k == KeyCode::None) return Fail(error, fmt::format("unknown key {}", rest));
        in.InjectKey(k, true, mods);
        engine_.Step();
        in.InjectKey(k, false, mods);
        engine_.Step();
    } else if (cmd == "screenshot") {
        if (rest.empty() || !std::string_view(rest).ends_with(".png"))
            return Fail(error, "screenshot needs a FILE.png");
        return Screenshot(std::filesystem::path(std::string(rest)), error);
    } else if (cmd == "expect") {
        if (!engine_.world().Find(rest))
            return Fail(error, fmt::format("expected an active object {}", rest));
    } else if (cmd == "expect-not") {
        if (GameObject* o = engine_.world().Find(rest))
            return Fail(error, fmt::format("{} exists and is active", o->Path()));
    } else if (cmd == "press") {
        if (held_) return Fail(error, "press while another press is held");
        const auto at = CentreOf(rest, error);
        if (!at) return false;
        in.InjectPointerMove(*at);
        in.InjectPointerDown(*at);
        engine_.Step();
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
            to = *held_ + Vec2{static_cast<float>(dx), static_cast<float>(dy)};
        }
        const Vec2 from = *held_;
        const int steps = std::max(1, dragSteps);
        for (int i = 1; i <= steps; ++i) {
            in.InjectPointerMove(from + (*to - from) * (static_cast<float>(i) / steps));
            engine_.Step();
        }
        held_ = *to;
    } else if (cmd == "release") {
        if (!held_) return Fail(error, "release needs a press first");
        in.InjectPointerUp(*held_);
        engine_.Step();
        held_.reset();
    } else if (cmd == "quit") {
        quit_ = true;
    } else {
        return Fail(error, fmt::format("unknown action {}", cmd));
    }
    return true;
}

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
        if (!RunLine(line, &why)) {
            r.ok = false;
            r.line = lineNo;
            r.message = fmt::format("line {}: {}: {}", lineNo, Trim(line), why);
            return r;
        }
        if (quit_ || engine_.quitRequested()) {
            r.quit = true;
            break;
        }
    }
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
