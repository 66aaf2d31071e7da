#pragma once
// The one drawing interface the engine submits to. SdlRenderBackend draws with an SDL_Renderer;
// RecordingRenderBackend only records the commands (tests check what is drawn without pixels).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

struct RectI {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const RectI&) const = default;
};

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const RectF&) const = default;
};

// Pixels in memory, RGBA8, rows top to bottom.
struct PixelImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint32_t At(int x, int y) const;            // 0xRRGGBBAA; 0 outside the picture
    void Set(int x, int y, std::uint32_t rrggbbaa);  // ignored outside the picture
    bool Empty() const { return width <= 0 || height <= 0; }
    // Sets every alpha to 255 (screenshots are read back as opaque RGB).
    void MakeOpaque();
    // Gives fully transparent pixels next to visible ones the colour of those neighbours, so
    // linear filtering does not pull dark fringes into scaled pictures. Looks the same unscaled.
    void BleedTransparentEdges();
    static PixelImage Filled(int width, int height, std::uint32_t rrggbbaa);
};

enum class BlendMode { Alpha, Additive, None };

class Texture;  // backend-owned picture; shared by sprites that use it
using TextureHandle = std::shared_ptr<Texture>;

// One textured quad in target pixels: dst is the unrotated rectangle, rotated by angleDeg
// (clockwise on screen) about dst's point `pivot` (relative to dst's top-left).
struct DrawQuad {
    TextureHandle texture;  // null: a solid rectangle of `color`
    RectI src;              // part of the texture; w == 0 means the whole texture
    RectF dst;
    float angleDeg = 0;
    float pivotX = 0, pivotY = 0;
    bool flipX = false, flipY = false;
    Color color;            // modulation and alpha
    std::string debugName;  // the sprite's name or object path, for the recording backend
    BlendMode blend = BlendMode::Alpha;
};

class RenderTarget;  // an off-screen picture drawn into; read back with ReadPixels
using RenderTargetHandle = std::shared_ptr<RenderTarget>;

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;

    virtual TextureHandle CreateTexture(const PixelImage& image) = 0;
    // Puts RGBA pixels, in place, in the order this backend's textures keep them, so a worker
    // can do it ahead of the upload. Pure: safe on any thread. Default: they are kept as RGBA.
    virtual void ToTextureOrder(PixelImage& /*image*/) const {}
    // A texture from pixels ToTextureOrder has prepared; the pixels are not copied again.
    virtual TextureHandle CreateTextureInTextureOrder(PixelImage&& image) {
        return CreateTexture(image);
    }
    // A texture whose pixels arrive later, a band of rows at a time (UpdateTextureRows), so a
    // large picture is never whole in memory on its way. Null when this backend cannot; the
    // caller then puts the rows together for CreateTextureInTextureOrder.
    virtual TextureHandle CreateTextureForRows(int /*width*/, int /*height*/) { return nullptr; }
    // Rows [y, y + rows) of a texture from CreateTextureForRows, in texture order, tightly
    // packed. Main thread only, like every call that touches textures.
    virtual void UpdateTextureRows(const TextureHandle& /*t*/, int /*y*/, int /*rows*/,
                                   const std::uint8_t* /*pixels*/) {}
    virtual void TextureSize(const TextureHandle& t, int& w, int& h) const = 0;
    virtual RenderTargetHandle CreateTarget(int width, int height) = 0;

    // Null target: the window (or the default output of a headless run).
    virtual void SetTarget(const RenderTargetHandle& target) = 0;
    virtual void OutputSize(int& w, int& h) const = 0;  // of the current target
    virtual void Clear(Color c) = 0;
    virtual void SetClip(const RectI* clip) = 0;  // null: no clip
    virtual void Draw(const DrawQuad& q) = 0;
    virtual PixelImage ReadPixels(const RectI* area = nullptr) = 0;  // of the current target
    virtual void Present() = 0;
    // The output (the window's view, or a headless run's picture) is now width x height: what
    // the null target's OutputSize reports from here on.
    virtual void SetOutputSize(int width, int height) {
        (void)width;
        (void)height;
    }
};

}  // namespace engine
