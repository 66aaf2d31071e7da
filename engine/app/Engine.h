#pragma once
// The running game: window and render backend, clock, input, world, and the frame loop.
//
// One frame (Step):
//   1. input events (SDL's and injected), then pointer picking and pointer callbacks
//   2. pending Start()s
//   3. Update()
//   4. timed sequences waiting for the next frame, seconds or a condition
//   5. LateUpdate()
//   6. rendering: camera pass, screen overlays, present
//   7. timed sequences waiting for the end of the frame
//   8. deferred destroys
//   9. scene change
//  10. the preferences store is saved when it changed in this frame
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/app/FrameCache.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/AssetCache.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderPass.h"
#include "engine/scene/World.h"

struct SDL_Window;

namespace engine {

struct EngineConfig {
    int width = 540, height = 960;  // output size in pixels
    bool headless = false;          // a hidden window on SDL's dummy (or offscreen) driver
    bool virtualClock = false;
    double fixedStep = 1.0 / 60.0;
    int targetFps = 60;  // frame pacing of Run(); 0 = as fast as possible
    std::string title = "Purrlot";
    bool resizable = true;
    // The widest shape of the game's view (width / height); 0: the view takes any shape. A wider
    // output shows the view at full height at this shape, centred, with bars the window draws
    // from the picture itself. Headless, the output is the view alone.
    float maxAspect = 0;
    // When set, the engine draws here and opens no window (tests: a RecordingRenderBackend).
    std::unique_ptr<RenderBackend> backend;
};

class Engine {
  public:
    // Opens the window (or headless output). Check ok() afterwards.
    explicit Engine(EngineConfig config);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine* Current();

    // The size in pixels of the first display's usable area (without panels and docks), or
    // nothing without a display. Works before an engine exists.
    static std::optional<std::pair<int, int>> UsableDisplaySize();
    // The game view's size for an output of w x h under config.maxAspect.
    static std::pair<int, int> ViewSize(int w, int h, float maxAspect);

    bool ok() const { return backend_ != nullptr; }
    World& world() { return *world_; }
    Input& input() { return *input_; }
    Clock& clock() { return *clock_; }
    RenderBackend& backend() { return *backend_; }
    RenderPass& renderPass() { return renderPass_; }
    const EngineConfig& config() const { return config_; }
    int screenWidth() const { return width_; }  // the game's view, in logical pixels
    int screenHeight() const { return height_; }

    // One frame, in the order above.
    void Step();
    // Frames until Quit() (or the window closes, or maxFrames when > 0), paced to the target
    // frame rate. Returns the exit code given to Quit().
    int Run(long maxFrames = 0);
    void Quit(int exitCode = 0);
    bool quitRequested() const { return quit_; }
    void SetTargetFrameRate(int fps) { config_.targetFps = fps; }

    // The whole frame (camera pass and overlays) drawn again into an off-screen picture of the
    // output's size, read back as opaque RGB.
    PixelImage Screenshot();
    // Draws the world and the overlays onto the current target of the backend.
    void RenderFrame(const RenderTargetHandle& target);

    // Screen rectangle (pixels, origin top-left) of an object as the player sees it: sprites
    // through the camera, colliders, and UI rectangles through this hook the UI layer installs.
    using ScreenRectHook = std::function<std::optional<RectF>(const GameObject&)>;
    void SetScreenRectHook(ScreenRectHook hook) { screenRectHook_ = std::move(hook); }
    std::optional<RectF> ScreenRect(const GameObject& object) const;

    // Pause/resume as the OS reports it (also callable by tests): saves preferences on pause.
    void SetPaused(bool paused);
    // The window (or a headless output) becomes w x h, as when the player drags its edge: a
    // window is asked to take the size, a headless or injected output takes it. The view
    // (ViewSize of the output) follows once the size has held still for kResizeSettleSeconds
    // and no press is held, so a drag-resize lays the game out once, not every frame; until
    // then the window shows the old view fitted in. Screen::width()/height() tell the new size
    // from the frame it takes effect in.
    void ResizeOutput(int w, int h);
    static constexpr double kResizeSettleSeconds = 0.25;
    // The widest view shape the engine was configured with (0: any).
    float maxAspect() const { return config_.maxAspect; }
    // A size is waiting to settle.
    bool resizePending() const { return pendingOutput_.has_value(); }
    // The output's own size (a window's size; the view alone headless).
    std::pair<int, int> outputSize() const { return {outputW_, outputH_}; }

    // The next frame is drawn even if it looks the same as the last (a window skips those).
    void RequestRedraw() { redraw_ = true; }
    int skippedFrames() const { return frameCache_ ? frameCache_->skippedFrames() : 0; }
    bool paused() const { return paused_; }

    // The window gained (true) or lost (false) the input focus; the SDK layers that treat a
    // return to the window like a return to the app listen here. One listener per id.
    using FocusHook = std::function<void(bool focused)>;
    int AddFocusHook(FocusHook hook);
    void RemoveFocusHook(int id);
    void ReportFocus(bool focused);

    // Called after the input step (before Start): hooks for layers that need a per-frame tick.
    using FrameHook = std::function<void()>;
    void AddPreUpdateHook(FrameHook hook) { preUpdateHooks_.push_back(std::move(hook)); }

  private:
    void PumpEvents();
    void Pace();
    void OutputResized(int w, int h);
    void ApplySettledResize();

    EngineConfig config_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<World> world_;
    std::unique_ptr<RenderBackend> windowBackend_;  // behind frameCache_ when a window is open
    std::unique_ptr<RenderBackend> backend_;
    FrameCache* frameCache_ = nullptr;
    bool redraw_ = true;
    RenderPass renderPass_;
    struct WindowCloser {
        void operator()(SDL_Window* w) const;
    };
    std::unique_ptr<SDL_Window, WindowCloser> window_;
    std::unique_ptr<AssetCache> assets_;
    bool sdlVideo_ = false;
    int width_ = 0, height_ = 0;
    int outputW_ = 0, outputH_ = 0;
    std::optional<std::pair<int, int>> pendingOutput_;
    double pendingSince_ = 0;
    bool quit_ = false;
    int exitCode_ = 0;
    bool paused_ = false;
    ScreenRectHook screenRectHook_;
    std::vector<FrameHook> preUpdateHooks_;
    std::vector<std::pair<int, FocusHook>> focusHooks_;
    int nextFocusHook_ = 1;
    std::chrono::steady_clock::time_point nextFrame_{};
    // Frames in a row that looked like the one on screen with no event in between: a window
    // that has shown the same picture for a while is paced slower, and woken by any event.
    int unchangedFrames_ = 0;
    Engine* previous_ = nullptr;
};

}  // namespace engine
