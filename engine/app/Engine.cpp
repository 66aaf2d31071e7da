/*
 * Builds the clock, input, world, renderer and asset cache, and drives them frame by frame. Run
 * alternates Step, which does one whole frame, with Pace, which waits for the next one. Drawing
 * goes through backend_; for a real window that is a frame cache on top of windowBackend_, which
 * lets Step leave out unchanged frames. Events and Step share unchangedFrames_ and redraw_ to
 * decide how fast to run and when to draw regardless. New output sizes are only noted when they
 * arrive and take effect at the start of a later frame.
 */
#include "engine/app/Engine.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <thread>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Screen.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderBackend.h"

namespace engine {

namespace {
// The engine made last. Each engine remembers the one before it and puts it back when destroyed,
// so nested engines have to end in the reverse order of their making.
Engine* g_engine = nullptr;
// About a quarter of the 16.7 ms that a frame has at 60 a second.
constexpr std::chrono::milliseconds kUploadBudget{4};
// After two seconds of the same picture a window draws at most this often; an event or a frame
// that changes brings the full rate back (a change that comes by itself shows at most one slow
// frame late).
constexpr int kIdleAfterFrames = 120;
// That is 50 ms between frames. The 120 frames above are two seconds only at 60 a second; at a
// target of 30 they take four.
constexpr int kIdleFps = 20;
}  // namespace

void Engine::WindowCloser::operator()(SDL_Window* w) const {
    if (w) SDL_DestroyWindow(w);
}

// A failed start logs the reason and returns early with assets_ still null. The clock, input and
// world exist by then, so the destructor can run after any of these returns.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      clock_(std::make_unique<Clock>()),
      input_(std::make_unique<Input>()),
      world_(std::make_unique<World>()),
      previous_(g_engine) {
    g_engine = this;
    if (config_.virtualClock) clock_->UseVirtual(config_.fixedStep);
    width_ = config_.width > 0 ? config_.width : 540;
    height_ = config_.height > 0 ? config_.height : 960;
    // The window's own size is kept apart from the view, because ViewSize may make the view
    // narrower than the window.
    int windowW = width_, windowH = height_;

    if (config_.backend) {
        // With a backend handed in, SDL video is not started here: sdlVideo_ stays false, so
        // PumpEvents does nothing, and there is neither a window nor a frame cache.
        backend_ = std::move(config_.backend);
    } else {
        if (config_.headless) {
            // Unset, SDL picks "offscreen" silently when there is no display; say what we want.
            const char* drv = std::getenv("SDL_VIDEODRIVER");
            // Has to be set before SDL_InitSubSystem, which reads the driver's name. An empty
            // value counts as unset, while a driver chosen by the caller stays.
            if (!drv || !*drv) setenv("SDL_VIDEODRIVER", "dummy", 1);
            // Nobody listens to a headless run; the dummy device keeps the audio code exercised.
            const char* audio = std::getenv("SDL_AUDIODRIVER");
            if (!audio || !*audio) setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
        // A finger also arrives as mouse events, but a mouse does not arrive as a finger.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // Compositions (Korean, Japanese, Chinese) are drawn inline by the field being typed
        // in, and may be longer than one plain event holds.
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            log::Errorf("Cannot start video: {}", SDL_GetError());
            return;
        }
        // Set at once, so the destructor shuts SDL video down even if a later step of the start
        // fails.
        sdlVideo_ = true;
        if (config_.headless) {
            std::tie(width_, height_) = ViewSize(width_, height_, config_.maxAspect);
            SdlRenderBackend::Options o;
            // dummy: the deterministic software renderer; offscreen: GL, faster for heavy frames.
            const char* drv = std::getenv("SDL_VIDEODRIVER");
            o.software = !(drv && std::string_view(drv) == "offscreen");
            backend_ = SdlRenderBackend::Headless(width_, height_, o);
        } else {
            // Never larger than the display can show: the same shape, smaller.
            SDL_Rect usable{};
            if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
                (windowW > usable.w || windowH > usable.h)) {
                // The smaller ratio makes both sides fit: 1080x1920 on a usable 1920x960 gives
                // 0.5, so the window opens at 540x960.
                const double s = std::min(static_cast<double>(usable.w) / windowW,
                                          static_cast<double>(usable.h) / windowH);
                log::Infof("A {}x{} window does not fit the display's {}x{}: opening it smaller",
                           windowW, windowH, usable.w, usable.h);
                windowW = std::max(1, static_cast<int>(windowW * s));
                windowH = std::max(1, static_cast<int>(windowH * s));
            }
            std::tie(width_, height_) = ViewSize(windowW, windowH, config_.maxAspect);
            Uint32 flags = SDL_WINDOW_SHOWN | (config_.resizable ? SDL_WINDOW_RESIZABLE : 0);
            window_.reset(SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, windowW, windowH, flags));
            if (!window_) {
                log::Errorf("Cannot open a window: {}", SDL_GetError());
                return;
            }
            SdlRenderBackend::Options o;
            o.software = false;
            o.vsync = true;
            auto b = SdlRenderBackend::ForWindow(window_.get(), o);
            if (b) {
                b->SetLogicalSize(width_, height_);
                windowBackend_ = std::move(b);
                // The cache is built on windowBackend_, so the destructor drops it first.
                // frameCache_ is a plain pointer to the object that backend_ owns.
                auto cache = std::make_unique<FrameCache>(*windowBackend_);
                frameCache_ = cache.get();
                backend_ = std::move(cache);
            }
        }
        if (!backend_) {
            log::Error("Cannot create a renderer");
            return;
        }
        float ddpi = 0;
        // If SDL cannot tell the density, Screen keeps the value it has.
        if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) Screen::SetDpi(ddpi);
    }
    Screen::SetSize(width_, height_);
    input_->SetScreenSize(width_, height_);
    if (window_) {
        SDL_GetWindowSize(window_.get(), &outputW_, &outputH_);
    } else {
        outputW_ = width_;
        outputH_ = height_;
    }
    assets_ = std::make_unique<AssetCache>(*backend_);
    AssetCache::SetCurrent(assets_.get());
}

Engine::~Engine() {
    // Teardown goes against the order of dependence: the world's objects first, then the assets
    // made on the backend, the backend, the window, and SDL itself last. Clearing before the reset
    // lets objects go while world_ still points to the world.
    world_->Clear();
    world_.reset();
    if (AssetCache::Current() == assets_.get()) AssetCache::SetCurrent(nullptr);
    assets_.reset();
    backend_.reset();
    frameCache_ = nullptr;
    windowBackend_.reset();
    window_.reset();
    input_.reset();
    clock_.reset();
    if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (g_engine == this) g_engine = previous_;
}

Engine* Engine::Current() {
    return g_engine;
}

std::optional<std::pair<int, int>> Engine::UsableDisplaySize() {
    // True when video is not running yet. Only then is it started here and stopped again, so the
    // call works before an engine exists and leaves a running one alone.
    const bool started = SDL_WasInit(SDL_INIT_VIDEO) == 0;
    if (started && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::nullopt;
    SDL_Rect r{};
    std::optional<std::pair<int, int>> size;
    if (SDL_GetDisplayUsableBounds(0, &r) == 0 && r.w > 0 && r.h > 0) size = {r.w, r.h};
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return size;
}

// Only the width is ever reduced: 1600x900 with a limit of 0.5625 gives 506x900, while a narrower
// output stays as it is. A limit of zero or less turns this off.
std::pair<int, int> Engine::ViewSize(int w, int h, float maxAspect) {
    if (maxAspect > 0 && w > h * maxAspect)
        w = std::max(1, static_cast<int>(std::lround(h * maxAspect)));
    return {w, h};
}

void Engine::PumpEvents() {
    if (!sdlVideo_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Any event counts, even one nothing reacts to, and ends the slow idle pace.
        unchangedFrames_ = 0;
        switch (e.type) {
            case SDL_QUIT:
                Quit(0);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            // Both stages of going to the background pause; SetPaused ignores the repeat, so the
            // world hears of it once.
            case SDL_APP_DIDENTERBACKGROUND:
                SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) SetPaused(false);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) ReportFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReportFocus(false);
                // The window's pixels may be gone or the wrong size: show the frame again.
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        redraw_ = true;
                        break;
                    default:
                        break;
                }
                // A headless run's hidden window reports its own resizes: only ours count.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && window_ &&
                    e.window.windowID == SDL_GetWindowID(window_.get()))
                    OutputResized(e.window.data1, e.window.data2);
                break;
            default:
                input_->HandleEvent(e);
                break;
        }
    }
}

// The clock ticks first, so the world and the routines work with the same frame number and times.
// Destroys and a pending scene are dealt with after the drawing, not in the middle of the updates.
void Engine::Step() {
    clock_->Tick();
    const std::uint64_t frame = clock_->frameCount();
    world_->SetFrame(frame);
    world_->routines().SetNow(frame, clock_->time(), clock_->unscaledTime());

    // Window events and injected input are both gathered before the single pointer dispatch. A
    // settled resize is applied in between, so the dispatch already uses the new screen size.
    input_->BeginFrame();
    PumpEvents();
    ApplySettledResize();
    input_->FlushInjected();
    input_->DispatchPointer(*world_);
    for (auto& h : preUpdateHooks_) {
        // A hook that throws is logged and costs neither the other hooks nor the rest of the
        // frame.
        try {
            h();
        } catch (const std::exception& e) {
            log::Errorf("A per-frame hook failed: {}", e.what());
        } catch (...) {
            log::Error("A per-frame hook failed");
        }
    }

    world_->RunStarts();
    world_->RunUpdates();
    // Routines resume between the two update passes, so late updates see what both the updates and
    // the routines did.
    world_->routines().ResumeFrame(frame, clock_->time(), clock_->unscaledTime());
    world_->RunLateUpdates();

    if (frameCache_) {
        // A window skips frames that would look exactly like the one it shows, so idle costs
        // nothing; it draws again only when the window asks (exposed, resized, restored).
        const bool force = redraw_;
        frameCache_->BeginFrame();
        RenderFrame(nullptr);
        // The request to redraw is cleared only when a frame was really presented, so it outlives
        // a skipped one.
        if (frameCache_->FinishFrame(force)) {
            backend_->Present();
            redraw_ = false;
            unchangedFrames_ = 0;
        } else {
            ++unchangedFrames_;
        }
    } else {
        // Unchanged frames are not counted on this path, so Pace does not slow such a run down as
        // idle.
        RenderFrame(nullptr);
        backend_->Present();
    }

    // Pictures prefetched during a wait go to their textures a little each frame, after the
    // frame is shown, so the screen that needs them only finds them.
    if (assets_) assets_->Pump(kUploadBudget);

    // These routines run before the destroys, so objects marked for destruction in this frame are
    // still there for them.
    world_->routines().ResumeEndOfFrame(frame);
    world_->ProcessDestroys();
    world_->ApplyPendingScene();
    // A killed process loses at most this frame's changes.
    if (Preferences::Instance().IsDirty()) Preferences::Instance().Save();
}

// With a window this only asks for the size, and the change comes back as an event that reaches
// OutputResized. Without one it goes there directly, so both ways wait for the size to settle.
void Engine::ResizeOutput(int w, int h) {
    if (w <= 0 || h <= 0) return;
    if (window_) {
        // Never larger than the display can show, as when the window opened.
        SDL_Rect usable{};
        // Asks about the display the window is on now, which need not be display 0 that the
        // constructor measured.
        if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_.get()), &usable) == 0 &&
            usable.w > 0 && usable.h > 0 && (w > usable.w || h > usable.h)) {
            const double s =
                std::min(static_cast<double>(usable.w) / w, static_cast<double>(usable.h) / h);
            w = std::max(1, static_cast<int>(w * s));
            h = std::max(1, static_cast<int>(h * s));
        }
        // The window manager may give another size; its size-changed event tells.
        SDL_SetWindowSize(window_.get(), w, h);
        return;
    }
    OutputResized(w, h);
}

// Only notes the size. Each further call replaces it and starts the wait anew, so dragging a
// window's edge leads to one new layout, not one per event. Unscaled time keeps the game's time
// scale out of the wait.
void Engine::OutputResized(int w, int h) {
    if (w <= 0 || h <= 0) return;
    pendingOutput_ = std::pair{w, h};
    pendingSince_ = clock_->unscaledTime();
    redraw_ = true;
}

void Engine::ApplySettledResize() {
    if (!pendingOutput_) return;
    if (clock_->unscaledTime() - pendingSince_ < kResizeSettleSeconds) return;
    // A press in progress (a drag of a part, a scroll) ends on the layout it began on.
    if (input_->GetPointer()) return;
    // The two names hold a copy, so they stay valid after the reset below.
    const auto [w, h] = *pendingOutput_;
    pendingOutput_.reset();
    const auto [viewW, viewH] = ViewSize(w, h, config_.maxAspect);
    const bool headlessOutput = !window_;
    // A window keeps its real size even where the view is narrower. Without a window the output is
    // the view itself.
    outputW_ = headlessOutput ? viewW : w;
    outputH_ = headlessOutput ? viewH : h;
    redraw_ = true;
    // The output can change while the view does not: with a limit of 0.5625, both 1600x900 and
    // 1200x900 give a view of 506x900. The redraw asked for above still happens.
    if (viewW == width_ && viewH == height_) return;
    log::Infof("The view is now {}x{} (output {}x{})", viewW, viewH, w, h);
    width_ = viewW;
    height_ = viewH;
    if (windowBackend_)
        windowBackend_->SetOutputSize(width_, height_);
    else if (backend_)
        backend_->SetOutputSize(width_, height_);
    // Screen and input have to change together with width_ and height_, as they were set together
    // at the start.
    Screen::SetSize(width_, height_);
    input_->SetScreenSize(width_, height_);
}

// A null target draws to the output. Without a main camera the background is black and the world
// is left out, but the drawing order is still built before the overlays are drawn.
void Engine::RenderFrame(const RenderTargetHandle& target) {
    RenderBackend& b = *backend_;
    b.SetTarget(target);
    int w = 0, h = 0;
    b.OutputSize(w, h);
    Camera* cam = Camera::main();
    b.Clear(cam ? cam->backgroundColor() : Color{0, 0, 0, 1});
    RenderContext ctx{b, cam ? cam->ViewFor(w, h) : RenderView{{}, 1, w, h}, w, h};
    if (cam)
        renderPass_.DrawWorld(*world_, ctx);
    else
        renderPass_.BuildOrder(*world_);
    renderPass_.DrawOverlays(*world_, ctx);
    if (target) b.SetTarget(nullptr);
}

// Draws the present state once more without updating anything, so game time does not move. Returns
// an empty image if no target can be made.
PixelImage Engine::Screenshot() {
    RenderTargetHandle t = backend_->CreateTarget(width_, height_);
    if (!t) {
        log::Error("Screenshot: cannot create an off-screen target");
        return {};
    }
    RenderFrame(t);
    // RenderFrame ends by switching back to the output, so the target has to be set again before
    // its pixels are read.
    backend_->SetTarget(t);
    PixelImage img = backend_->ReadPixels();
    backend_->SetTarget(nullptr);
    img.MakeOpaque();
    return img;
}

// Tries the hook first, then the box collider, then the first renderer in the world that has
// bounds. Overlay renderers are passed over, because the result is mapped through the camera.
// Nothing is returned without bounds or without a main camera.
std::optional<RectF> Engine::ScreenRect(const GameObject& object) const {
    if (screenRectHook_)
        if (auto r = screenRectHook_(object)) return r;
    std::optional<RectF> world;
    if (auto* col = object.GetComponent<BoxCollider2D>()) world = col->WorldBounds();
    if (!world)
        for (Renderer* r : object.renderers())
            if (!r->IsScreenOverlay())
                if ((world = r->WorldBounds())) break;
    if (!world) return std::nullopt;
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    // World y grows upwards and screen y downwards, so the top left corner is at y + h: a box at y
    // 2 with height 3 has its top at 5.
    const Vec2 tl = cam->WorldToScreenPoint({world->x, world->y + world->h, 0});
    const Vec2 br = cam->WorldToScreenPoint({world->x + world->w, world->y, 0});
    return RectF{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
}

int Engine::AddFocusHook(FocusHook hook) {
    // Ids only count up, so an old id cannot remove a newer hook.
    const int id = nextFocusHook_++;
    focusHooks_.emplace_back(id, std::move(hook));
    return id;
}

void Engine::RemoveFocusHook(int id) {
    std::erase_if(focusHooks_, [id](const auto& h) { return h.first == id; });
}

void Engine::ReportFocus(bool focused) {
    // Goes through a copy, so a hook may add or remove hooks while it runs. One removed during the
    // round is still called in that round if its turn had not come.
    auto hooks = focusHooks_;
    for (auto& [id, hook] : hooks)
        if (hook) hook(focused);
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    // The world hears first, so preferences changed in answer to a pause are part of the save.
    // Pausing does not stop Step; it only makes Pace slower.
    world_->BroadcastApplicationPause(paused);
    if (paused) Preferences::Instance().Save();
}

// The first call decides the exit code. The flag is set before the broadcast, so a component that
// calls Quit in answer returns at once. The current frame still runs to its end, and Run stops
// after it.
void Engine::Quit(int exitCode) {
    if (quit_) return;
    quit_ = true;
    exitCode_ = exitCode;
    world_->BroadcastApplicationQuit();
    Preferences::Instance().Save();
    if (frameCache_)
        log::Infof("Quit after {} frames, {} of them unchanged and not redrawn",
                   clock_->frameCount(), frameCache_->skippedFrames());
}

void Engine::Pace() {
    // Without a target rate, or headless on the virtual clock, frames follow each other without a
    // wait.
    if (config_.targetFps <= 0 || (config_.headless && clock_->isVirtual())) return;
    using namespace std::chrono;
    const auto now = steady_clock::now();
    const bool idle = unchangedFrames_ >= kIdleAfterFrames;
    // Paused comes before idle, and a target lower than either cap is kept.
    const int fps = paused_ ? std::min(config_.targetFps, 10)
                    : idle  ? std::min(config_.targetFps, kIdleFps)
                            : config_.targetFps;
    const auto period = duration_cast<steady_clock::duration>(duration<double>(1.0 / fps));
    // More than two periods late, the schedule starts again from now instead of rushing through
    // the missed frames. At 60 a second a 100 ms stall does that, while 20 ms of lateness is
    // caught up by skipping the next wait.
    if (nextFrame_.time_since_epoch().count() == 0 || now - nextFrame_ > period * 2)
        nextFrame_ = now;
    nextFrame_ += period;
    if (nextFrame_ <= now) return;
    if (idle && window_) {
        // A touch or a key must not wait for the slow pace: any event ends the wait.
        const auto ms = duration_cast<milliseconds>(nextFrame_ - now).count();
        // With a null pointer SDL leaves the event in the queue, so the next PumpEvents still gets
        // it. Moving the schedule to now lets the following frames run from this moment.
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(ms)) == 1)
            nextFrame_ = steady_clock::now();
        return;
    }
    std::this_thread::sleep_until(nextFrame_);
}

// A limit of zero or less means no limit. With one, the loop ends right after the last Step,
// without a wait.
int Engine::Run(long maxFrames) {
    long n = 0;
    while (!quit_) {
        Step();
        if (maxFrames > 0 && ++n >= maxFrames) break;
        if (quit_) break;
        Pace();
    }
    // Sends the quit broadcast and saves when the frame limit ended the loop; after an earlier
    // Quit it does nothing.
    Quit(exitCode_);
    return exitCode_;
}

}  // namespace engine
