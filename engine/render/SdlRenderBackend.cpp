/*
 * Draws quads through an SDL_Renderer, on a window it is given or on a hidden one it creates.
 * Textures and targets share the Device, which lists them so that the destructor can free their
 * pixels before the renderer goes. When a given window has a logical size, the null target is
 * really an off-screen frame picture of that size; Present copies it into the window, fills the
 * bars beside it and makes it the target again. So target_ holds what the caller chose, while
 * SDL's own target may be the frame picture.
 */
#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

class SdlTexture;

// Shared by the backend and its textures, so it outlives the backend while a texture is still
// held. It frees nothing itself; the backend's destructor does that and nulls the pointers.
struct SdlRenderBackend::Device {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool ownsWindow = false;
    bool ownsVideo = false;
    // Non-owning pointers, kept in step by the constructor and destructor of SdlTexture.
    std::unordered_set<SdlTexture*> textures;
};

// A texture of this backend. When the backend goes first it frees the SDL texture and leaves
// only the size behind.
class SdlTexture final : public Texture {
  public:
    SdlTexture(std::shared_ptr<SdlRenderBackend::Device> device, SDL_Texture* tex, int w, int h,
               std::string name)
        : Texture(w, h, std::move(name)), device_(std::move(device)), tex_(tex) {
        device_->textures.insert(this);
    }
    ~SdlTexture() override {
        if (tex_) SDL_DestroyTexture(tex_);
        // Works after the backend is gone too: tex_ is null by then, but device_ still keeps the
        // set alive.
        device_->textures.erase(this);
    }
    SDL_Texture* Get() const { return tex_; }
    // Compared by address to tell whether a texture belongs to the backend that is asked to use
    // it.
    const SdlRenderBackend::Device* Owner() const { return device_.get(); }
    // Leaves the texture in the device's set, because the backend's destructor calls this while
    // iterating over that set.
    void Release() {
        if (tex_) SDL_DestroyTexture(tex_);
        tex_ = nullptr;
    }

  private:
    std::shared_ptr<SdlRenderBackend::Device> device_;
    SDL_Texture* tex_;
};

namespace {

// The software blitter has its fast blending paths for ARGB8888 onto the window's XRGB8888, and
// GL takes it natively; PixelImage stays RGBA8 and is converted on upload and read-back.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// Clamps to 0..1 and rounds to the nearest byte: 0.5 gives 127.5, which becomes 128.
Uint8 ToByte(float v) {
    if (!(v > 0)) return 0;  // also NaN
    if (v >= 1) return 255;
    return static_cast<Uint8>(std::lround(v * 255.0f));
}

SDL_BlendMode ToSdl(BlendMode b) {
    switch (b) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::None:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Window* window,
                                                              const Options& options) {
    if (!window) {
        log::Error("Renderer: no window");
        return nullptr;
    }
    auto backend = Create(window, false, options);
    // Only a given window is composed through the frame picture; a headless backend draws into its
    // hidden window directly.
    if (backend) backend->composeWindow_ = true;
    return backend;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Headless(int width, int height,
                                                             const Options& options) {
    bool ownsVideo = false;
    // Video is started only if it is not running yet, and ownsVideo remembers that, so only a
    // start made here is undone later.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            log::Errorf("Renderer: cannot start video: {}", SDL_GetError());
            return nullptr;
        }
        ownsVideo = true;
    }
    const Uint32 flags =
        SDL_WINDOW_HIDDEN | (options.software ? 0u : static_cast<Uint32>(SDL_WINDOW_OPENGL));
    SDL_Window* window =
        SDL_CreateWindow("purrlot", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                         std::max(1, width), std::max(1, height), flags);
    // Without OpenGL the first attempt can fail, so a plain hidden window is tried next.
    if (!window && !options.software) {
        window = SDL_CreateWindow("purrlot", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                  std::max(1, width), std::max(1, height), SDL_WINDOW_HIDDEN);
    }
    if (!window) {
        log::Errorf("Renderer: cannot create a headless window: {}", SDL_GetError());
        if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto backend = Create(window, true, options);
    if (!backend) {
        // Create leaves the window with its caller on failure, so it is destroyed here, before
        // video is shut down.
        SDL_DestroyWindow(window);
        if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Set only after Create has succeeded; until then this function shuts video down on its
    // failure paths.
    backend->device_->ownsVideo = ownsVideo;
    return backend;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Create(SDL_Window* window, bool ownsWindow,
                                                           const Options& options) {
    // -1 lets SDL pick the first driver that supports the flags; it also stays if the named driver
    // is not found.
    int index = -1;
    if (!options.driver.empty()) {
        for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && options.driver == info.name) index = i;
        }
        if (index < 0) log::Errorf("Renderer: no driver \"{}\", using any", options.driver);
    }
    Uint32 flags = options.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    flags |= SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, index, flags);
    if (!renderer && !options.software) {
        log::Errorf("Renderer: no accelerated renderer ({}), using software", SDL_GetError());
        // The fallback also drops the named driver and the vsync flag, so neither can stand in the
        // way of the software renderer.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        log::Errorf("Renderer: cannot create a renderer: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderBackend> backend(new SdlRenderBackend());
    backend->device_ = std::make_shared<Device>();
    backend->device_->window = window;
    backend->device_->renderer = renderer;
    backend->device_->ownsWindow = ownsWindow;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Solid rectangles are drawn as this white pixel tinted with their colour, so Draw needs a
    // single path for both kinds of quad.
    backend->white_ = backend->CreateTexture(PixelImage::Filled(1, 1, 0xffffffffu));
    if (!backend->white_) {
        backend->device_->ownsWindow = false;  // the caller still owns it on failure
        return nullptr;
    }
    log::Infof("Renderer: {}", backend->RendererName());
    return backend;
}

SdlRenderBackend::~SdlRenderBackend() {
    if (!device_) return;
    // The backend's own handles go first; any of these textures that nobody else holds leaves the
    // device's set before the loop below.
    white_.reset();
    target_.reset();
    frame_.reset();
    for (auto& e : edges_) e.reset();
    // Textures still held elsewhere keep their size but lose their pixels now, while the
    // renderer that made them still exists.
    for (SdlTexture* t : device_->textures) t->Release();
    // Teardown runs against creation order: textures, renderer, window, then video.
    SDL_DestroyRenderer(device_->renderer);
    device_->renderer = nullptr;
    if (device_->ownsWindow) SDL_DestroyWindow(device_->window);
    device_->window = nullptr;
    if (device_->ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Renderer* SdlRenderBackend::Renderer() const {
    return device_->renderer;
}
SDL_Window* SdlRenderBackend::Window() const {
    return device_->window;
}

std::string SdlRenderBackend::RendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(device_->renderer, &info) != 0) return "unknown";
    return info.name;
}

namespace {
// SDL reads height times pitch bytes from the bare pointer, so a buffer shorter than width *
// height * 4 is refused. The product is computed in size_t to avoid int overflow.
bool Uploadable(const PixelImage& image) {
    if (image.Empty() ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
        log::Error("Renderer: cannot make a texture of an empty picture");
        return false;
    }
    return true;
}
}  // namespace

TextureHandle SdlRenderBackend::CreateTexture(const PixelImage& image) {
    if (!Uploadable(image)) return nullptr;
    // The conversion works in place and the caller's picture is const, hence the copy.
    // CreateTextureInTextureOrder avoids it for pixels already prepared.
    PixelImage copy = image;
    ToTextureOrder(copy);
    return CreateTextureInTextureOrder(std::move(copy));
}

void SdlRenderBackend::ToTextureOrder(PixelImage& image) const {
    static_assert(kTextureFormat == SDL_PIXELFORMAT_ARGB8888);
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    // ARGB8888 words are B, G, R, A in memory: red and blue swap places.
    std::uint8_t* p = image.rgba.data();
    // Bytes 10 20 30 40 become 30 20 10 40. A second call would swap them back, so each picture
    // must be converted exactly once.
    for (std::size_t i = 0, n = image.rgba.size() / 4; i < n; ++i, p += 4) std::swap(p[0], p[2]);
#else
    std::vector<std::uint8_t> native(image.rgba.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                      image.width * 4, kTextureFormat, native.data(), image.width * 4);
    image.rgba.swap(native);
#endif
}

TextureHandle SdlRenderBackend::CreateTextureInTextureOrder(PixelImage&& image) {
    if (!Uploadable(image)) return nullptr;
    SDL_Texture* tex = SDL_CreateTexture(device_->renderer, kTextureFormat,
                                         SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!tex) {
        log::Errorf("Renderer: cannot make a {}x{} texture: {}", image.width, image.height,
                    SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(tex, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return std::make_shared<SdlTexture>(device_, tex, image.width, image.height, std::string{});
}

void SdlRenderBackend::TextureSize(const TextureHandle& t, int& w, int& h) const {
    w = t ? t->Width() : 0;
    h = t ? t->Height() : 0;
}

// The pixels are undefined until UpdateTextureRows has filled every row.
TextureHandle SdlRenderBackend::CreateTextureForRows(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Texture* tex = SDL_CreateTexture(device_->renderer, kTextureFormat,
                                         SDL_TEXTUREACCESS_STATIC, width, height);
    if (!tex) {
        log::Errorf("Renderer: cannot make a {}x{} texture: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return std::make_shared<SdlTexture>(device_, tex, width, height, std::string{});
}

// Does nothing for a texture of another backend, a released one or rows outside the picture: with
// a height of 100, y = 64 takes up to 36 rows.
void SdlRenderBackend::UpdateTextureRows(const TextureHandle& t, int y, int rows,
                                         const std::uint8_t* pixels) {
    auto* st = dynamic_cast<SdlTexture*>(t.get());
    if (!st || !st->Get() || st->Owner() != device_.get() || rows <= 0 || y < 0 ||
        y + rows > st->Height())
        return;
    const SDL_Rect band{0, y, st->Width(), rows};
    if (SDL_UpdateTexture(st->Get(), &band, pixels, st->Width() * 4) != 0)
        log::Errorf("Renderer: cannot fill a texture: {}", SDL_GetError());
}

RenderTargetHandle SdlRenderBackend::CreateTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        log::Errorf("Renderer: cannot make a {}x{} target", width, height);
        return nullptr;
    }
    // SDL can only render into textures created with target access. The new target's contents are
    // undefined until it is cleared or fully drawn.
    SDL_Texture* tex = SDL_CreateTexture(device_->renderer, kTextureFormat,
                                         SDL_TEXTUREACCESS_TARGET, width, height);
    if (!tex) {
        log::Errorf("Renderer: cannot make a {}x{} target: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    auto texture = std::make_shared<SdlTexture>(device_, tex, width, height,
                                                fmt::format("target {}x{}", width, height));
    return std::make_shared<RenderTarget>(std::move(texture));
}

// Returns the frame picture, making it on first use and again when the logical size changes. Null
// means that drawing goes straight to the window.
SDL_Texture* SdlRenderBackend::FrameTexture() {
    if (!Composing()) return nullptr;
    if (!frame_ || frame_->Width() != logicalW_ || frame_->Height() != logicalH_) {
        // The old picture is let go first, so two full-size ones need not exist at once.
        frame_.reset();
        frame_ = CreateTarget(logicalW_, logicalH_);
        if (!frame_) {
            // Drawing straight into the letterboxed window still works, with black bars.
            composeWindow_ = false;
            return nullptr;
        }
    }
    auto* st = dynamic_cast<SdlTexture*>(frame_->AsTexture().get());
    return st ? st->Get() : nullptr;
}

// Null selects the frame picture when composing, otherwise the window. On any failure target_
// keeps its old value, so OutputSize and ReadPixels still describe the previous target.
void SdlRenderBackend::SetTarget(const RenderTargetHandle& target) {
    SDL_Texture* tex = nullptr;
    if (!target) tex = FrameTexture();
    if (target) {
        auto* st = dynamic_cast<SdlTexture*>(target->AsTexture().get());
        if (!st || st->Owner() != device_.get() || !st->Get()) {
            log::Error("Renderer: target belongs to another renderer");
            return;
        }
        tex = st->Get();
    }
    if (SDL_SetRenderTarget(device_->renderer, tex) != 0) {
        log::Errorf("Renderer: cannot set target: {}", SDL_GetError());
        return;
    }
    target_ = target;
    // A clip belongs to the target it was set for; the new one starts unclipped.
    SDL_RenderSetClipRect(device_->renderer, nullptr);
}

// The logical size comes before the real window size, so callers lay out in the same units whether
// or not the frame picture is in use.
void SdlRenderBackend::OutputSize(int& w, int& h) const {
    if (target_) {
        w = target_->Width();
        h = target_->Height();
    } else if (logicalW_ > 0 && logicalH_ > 0) {
        w = logicalW_;
        h = logicalH_;
    } else if (SDL_GetRendererOutputSize(device_->renderer, &w, &h) != 0) {
        w = h = 0;
    }
}

void SdlRenderBackend::SetLogicalSize(int width, int height) {
    // One bad dimension turns the logical size off altogether; a half-set pair would have no
    // meaning.
    if (width <= 0 || height <= 0) width = height = 0;
    // Setting it applies to whatever target is current; it belongs to the window.
    SDL_Texture* current = SDL_GetRenderTarget(device_->renderer);
    if (current) SDL_SetRenderTarget(device_->renderer, nullptr);
    SDL_RenderSetLogicalSize(device_->renderer, width, height);
    if (current) SDL_SetRenderTarget(device_->renderer, current);
    logicalW_ = width;
    logicalH_ = height;
    // Without this, draws up to the next Present would still go into a frame picture of the old
    // size.
    if (composeWindow_ && !target_) SetTarget(nullptr);  // the frame picture of the new size
}

void SdlRenderBackend::SetOutputSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    // A window that belongs to someone else is never resized: the logical size changes instead.
    // Only the backend's own hidden window really takes the new size.
    if (composeWindow_ || !device_->ownsWindow) {
        SetLogicalSize(width, height);
        return;
    }
    // The software renderer takes the hidden window's new surface at its next draw (SDL tells
    // it through the size-changed event it sends itself).
    SDL_Texture* current = SDL_GetRenderTarget(device_->renderer);
    // The viewport reset below applies to the current target, so the window must be current for
    // it; the caller's target is put back afterwards.
    if (current) SDL_SetRenderTarget(device_->renderer, nullptr);
    SDL_SetWindowSize(device_->window, width, height);
    SDL_RenderSetViewport(device_->renderer, nullptr);
    if (current) SDL_SetRenderTarget(device_->renderer, current);
}

// SDL clears the whole target, whatever the clip, and writes the alpha as given instead of
// blending it.
void SdlRenderBackend::Clear(Color c) {
    SDL_SetRenderDrawColor(device_->renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    SDL_RenderClear(device_->renderer);
}

void SdlRenderBackend::SetClip(const RectI* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(device_->renderer, nullptr);
        return;
    }
    const SDL_Rect r{clip->x, clip->y, std::max(0, clip->w), std::max(0, clip->h)};
    SDL_RenderSetClipRect(device_->renderer, &r);
}

void SdlRenderBackend::Draw(const DrawQuad& q) {
    // Written as !(x > 0) so that NaN sizes are dropped too. A quad with zero alpha is skipped in
    // every blend mode, None included.
    if (!(q.dst.w > 0) || !(q.dst.h > 0) || q.color.a <= 0) return;
    const TextureHandle& handle = q.texture ? q.texture : white_;
    auto* st = dynamic_cast<SdlTexture*>(handle.get());
    if (!st || st->Owner() != device_.get() || !st->Get()) {
        // Logged once per backend, since the same quad would otherwise fill the log on every
        // frame.
        if (!warnedForeign_) {
            log::Errorf("Renderer: \"{}\" has no picture in this renderer; not drawn", q.debugName);
        }
        warnedForeign_ = true;
        return;
    }
    // A texture cannot be read while it is being rendered into.
    if (target_ && target_->AsTexture().get() == st) {
        log::Error("Renderer: a target cannot draw itself");
        return;
    }
    SDL_Texture* tex = st->Get();
    // Tint, alpha and blend mode are stored on the SDL texture, which many quads may share, so
    // each draw sets all of them; otherwise the last quad's tint would carry over.
    SDL_SetTextureColorMod(tex, ToByte(q.color.r), ToByte(q.color.g), ToByte(q.color.b));
    SDL_SetTextureAlphaMod(tex, ToByte(q.color.a));
    SDL_SetTextureBlendMode(tex, ToSdl(q.blend));

    SDL_Rect src{q.src.x, q.src.y, q.src.w, q.src.h};
    // A solid rectangle ignores src, which would mean nothing on the one-pixel white texture.
    const bool whole = q.src.w <= 0 || q.src.h <= 0 || !q.texture;
    const SDL_FRect dst{q.dst.x, q.dst.y, q.dst.w, q.dst.h};
    const SDL_FPoint pivot{q.pivotX, q.pivotY};
    const int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(device_->renderer, tex, whole ? nullptr : &src, &dst, q.angleDeg, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

// Picks the size of whatever SDL's target really is: the chosen target, the frame picture or the
// window. An area outside it gives an empty picture without an error.
PixelImage SdlRenderBackend::ReadPixels(const RectI* area) {
    int w = 0, h = 0;
    if (target_) {
        w = target_->Width();
        h = target_->Height();
    } else if (Composing() && frame_) {
        w = logicalW_;
        h = logicalH_;
    } else if (SDL_GetRendererOutputSize(device_->renderer, &w, &h) != 0) {
        return {};
    }
    SDL_Rect r{0, 0, w, h};
    if (area) {
        // Both corners are clamped, not the size: on an output 100 wide, x = -20 with w = 50 gives
        // 0 to 30, so 30 columns are read.
        const int x0 = std::clamp(area->x, 0, w), y0 = std::clamp(area->y, 0, h);
        const int x1 = std::clamp(area->x + area->w, 0, w),
                  y1 = std::clamp(area->y + area->h, 0, h);
        r = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    }
    PixelImage img;
    if (r.w <= 0 || r.h <= 0) return img;
    img.width = r.w;
    img.height = r.h;
    img.rgba.resize(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h) * 4);
    // With a logical size on, SDL reads relative to the letterboxed viewport; a full read of
    // the window is wanted here, so drop the viewport scaling for the read.
    const bool logical = !target_ && logicalW_ > 0 && !(Composing() && frame_);
    if (logical) SDL_RenderSetLogicalSize(device_->renderer, 0, 0);
    if (logical) SDL_RenderSetViewport(device_->renderer, nullptr);
    // RGBA32 names the byte order in memory on any machine, so the result matches PixelImage
    // without a swap.
    const int rc = SDL_RenderReadPixels(device_->renderer, &r, SDL_PIXELFORMAT_RGBA32,
                                        img.rgba.data(), r.w * 4);
    // Restored before rc is checked, so a failed read does not leave the window without its
    // logical size.
    if (logical) SDL_RenderSetLogicalSize(device_->renderer, logicalW_, logicalH_);
    if (rc != 0) {
        log::Errorf("Renderer: cannot read pixels: {}", SDL_GetError());
        return {};
    }
    return img;
}

// Without a frame picture this is a plain SDL present. With one, the window is cleared, the bars
// are painted, the frame goes on top, and drawing returns to the frame picture.
void SdlRenderBackend::Present() {
    if (target_) return;  // only the window is presented
    SDL_Renderer* r = device_->renderer;
    SDL_Texture* frame = Composing() ? FrameTexture() : nullptr;
    if (!frame) {
        SDL_RenderPresent(r);
        return;
    }
    SDL_SetRenderTarget(r, nullptr);
    // Black remains wherever a bar cannot be painted below.
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    // Copied rather than blended, so translucent pixels in the frame do not let the black show
    // through.
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(frame, 255);
    int W = 0, H = 0;
    SDL_GetRendererOutputSize(r, &W, &H);
    // Compares the aspect ratios by cross-multiplying, with about a pixel of tolerance. For a
    // 1080x1920 game, a 541x961 window differs by 840, within 961, and gets no bars; 600x960
    // differs by 115200 and does.
    const bool sameShape = std::abs(static_cast<long>(W) * logicalH_ -
                                    static_cast<long>(H) * logicalW_) <= std::max(W, H);
    if (!sameShape && W > 0 && H > 0) {
        // Beyond the game's edges: its outermost row or column of pixels continued over the
        // bars, softened along the edge (made small with linear filtering, on its own so that
        // nothing inside the game, a button near the edge, bleeds in) and a little darker;
        // drawn in window pixels, since the logical viewport would clip them.
        const int bw = std::max(1, logicalW_ / 8), bh = std::max(1, logicalH_ / 8);
        // Left, right, top, bottom; edges_, soft and bars use the same index.
        const struct {
            SDL_Rect src;  // the edge in the game's picture
            int w, h;      // its softened copy
        } edges[4] = {
            {{0, 0, 1, logicalH_}, 1, bh},
            {{logicalW_ - 1, 0, 1, logicalH_}, 1, bh},
            {{0, 0, logicalW_, 1}, bw, 1},
            {{0, logicalH_ - 1, logicalW_, 1}, bw, 1},
        };
        SDL_Texture* soft[4] = {};
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(frame, 255, 255, 255);
        for (int i = 0; i < 4; ++i) {
            // The small targets are kept between frames and remade only when the logical size
            // changes theirs.
            auto& t = edges_[i];
            if (!t || t->Width() != edges[i].w || t->Height() != edges[i].h)
                t = CreateTarget(edges[i].w, edges[i].h);
            auto* st = t ? dynamic_cast<SdlTexture*>(t->AsTexture().get()) : nullptr;
            // A side that fails keeps a null entry in soft, and its bar stays black.
            if (!st || !st->Get() || SDL_SetRenderTarget(r, st->Get()) != 0) continue;
            SDL_RenderCopy(r, frame, &edges[i].src, nullptr);
            soft[i] = st->Get();
        }
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderSetLogicalSize(r, 0, 0);
        SDL_RenderSetViewport(r, nullptr);
        // The same fit as the letterbox: a 1080x1920 game in a 1200x960 window gets s = 0.5, a
        // 540x960 view and vx = 330, so the left bar spans 0 to 331.
        const float s =
            std::min(static_cast<float>(W) / logicalW_, static_cast<float>(H) / logicalH_);
        const float vw = logicalW_ * s, vh = logicalH_ * s;
        const float vx = (W - vw) / 2, vy = (H - vh) / 2;
        // Each bar reaches one pixel into the game view, so rounding leaves no gap; the frame
        // drawn later covers the overlap.
        const SDL_FRect bars[4] = {
            {0, vy, vx + 1, vh},
            {vx + vw - 1, vy, W - vx - vw + 1, vh},
            {vx, 0, vw, vy + 1},
            {vx, vy + vh - 1, vw, H - vy - vh + 1},
        };
        for (int i = 0; i < 4; ++i) {
            // A side without a bar is just that one overlapping pixel wide, and is skipped.
            if (!soft[i] || bars[i].w <= 1.5f || bars[i].h <= 1.5f) continue;
            SDL_SetTextureBlendMode(soft[i], SDL_BLENDMODE_NONE);
            // The tint multiplies each channel, 215 of 255 being about 84 percent, and is reset
            // after the copy.
            SDL_SetTextureColorMod(soft[i], 215, 210, 212);
            SDL_RenderCopyF(r, soft[i], nullptr, &bars[i]);
            SDL_SetTextureColorMod(soft[i], 255, 255, 255);
        }
        // Back on before the frame is copied, so that a null destination means the letterboxed
        // view and not the whole window.
        SDL_RenderSetLogicalSize(r, logicalW_, logicalH_);
    }
    SDL_SetTextureColorMod(frame, 255, 255, 255);
    SDL_RenderCopy(r, frame, nullptr, nullptr);  // fills the letterboxed game view
    SDL_RenderPresent(r);
    // The next frame's draws may come without a SetTarget call; target_ is still null, so SDL must
    // point at the frame picture again.
    SDL_SetRenderTarget(r, frame);
}

}  // namespace engine
