#pragma once
// Draws through an SDL_Renderer, either on a window someone else owns or on a hidden window of
// its own (headless runs: SDL_VIDEODRIVER=dummy gives the deterministic software renderer,
// offscreen gives GL through EGL).
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlRenderBackend final : public RenderBackend {
  public:
    struct Options {
        bool software = true;  // false: an accelerated renderer (GL), falling back to software
        bool vsync = false;
        std::string driver;  // an SDL render driver name ("software", "opengl"); empty: any
    };

    // The window must outlive the backend. Null (and one log line) on failure.
    static std::unique_ptr<SdlRenderBackend> ForWindow(SDL_Window* window, const Options& options);
    static std::unique_ptr<SdlRenderBackend> ForWindow(SDL_Window* window) {
        return ForWindow(window, Options{});
    }
    // A hidden window of the given size, owned by the backend; initialises SDL video if needed.
    static std::unique_ptr<SdlRenderBackend> Headless(int width, int height,
                                                      const Options& options);
    static std::unique_ptr<SdlRenderBackend> Headless(int width, int height) {
        return Headless(width, height, Options{});
    }
    ~SdlRenderBackend() override;

    TextureHandle CreateTexture(const PixelImage& image) override;
    void ToTextureOrder(PixelImage& image) const override;
    TextureHandle CreateTextureInTextureOrder(PixelImage&& image) override;
    TextureHandle CreateTextureForRows(int width, int height) override;
    void UpdateTextureRows(const TextureHandle& t, int y, int rows,
                           const std::uint8_t* pixels) override;
    void TextureSize(const TextureHandle& t, int& w, int& h) const override;
    RenderTargetHandle CreateTarget(int width, int height) override;
    void SetTarget(const RenderTargetHandle& target) override;  // also clears the clip
    void OutputSize(int& w, int& h) const override;
    void Clear(Color c) override;
    void SetClip(const RectI* clip) override;
    void Draw(const DrawQuad& q) override;
    PixelImage ReadPixels(const RectI* area = nullptr) override;
    void Present() override;

    // Window drawing in a fixed design size, letterboxed (mouse events scale with it).
    // 0x0 turns it off. OutputSize of the window reports the logical size while it is on.
    // A window backend then draws each frame into a picture of that size and composes it at
    // Present: the picture fitted to the window and, where the window is wider or taller, the
    // same picture enlarged and dimmed around it, so the bars continue what is drawn (a popup's
    // dimming included) instead of staying black. ReadPixels of the window reads that picture.
    void SetLogicalSize(int width, int height);
    // A window's backend: the logical size. A headless one: its hidden window's size.
    void SetOutputSize(int width, int height) override;
    // The renderer's name ("software", "opengl", ...), for logs and benchmarks.
    std::string RendererName() const;
    SDL_Renderer* Renderer() const;
    SDL_Window* Window() const;

    struct Device;  // shared with the textures so they never outlive the renderer's resources

  private:
    SdlRenderBackend() = default;
    static std::unique_ptr<SdlRenderBackend> Create(SDL_Window* window, bool ownsWindow,
                                                    const Options& options);

    std::shared_ptr<Device> device_;
    RenderTargetHandle target_;
    TextureHandle white_;  // a 1x1 white picture: solid quads draw it modulated
    int logicalW_ = 0, logicalH_ = 0;
    bool warnedForeign_ = false;
    // The composed window (see SetLogicalSize): only backends made for a window.
    bool composeWindow_ = false;
    RenderTargetHandle frame_;
    RenderTargetHandle edges_[4];  // the frame's edges (left, right, top, bottom), softened
    SDL_Texture* FrameTexture();
    bool Composing() const { return composeWindow_ && logicalW_ > 0 && logicalH_ > 0; }
};

}  // namespace engine
