#pragma once
// Sits in front of the window's backend and records the frame's drawing; when the recorded frame
// is the same as the one on screen (same pictures, places, colours), nothing is drawn or
// presented, so an idle window costs almost nothing. Everything else passes straight through.
// Off-screen drawing in between (a capture, a render target shown as a sprite) forces a redraw.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class FrameCache final : public RenderBackend {
  public:
    explicit FrameCache(RenderBackend& real) : real_(real) {}

    // Start recording the window's frame; Finish replays it when it differs (or when forced)
    // and returns true when the caller must present.
    void BeginFrame();
    bool FinishFrame(bool force);

    TextureHandle CreateTexture(const PixelImage& image) override {
        return real_.CreateTexture(image);
    }
    void ToTextureOrder(PixelImage& image) const override { real_.ToTextureOrder(image); }
    TextureHandle CreateTextureInTextureOrder(PixelImage&& image) override {
        return real_.CreateTextureInTextureOrder(std::move(image));
    }
    TextureHandle CreateTextureForRows(int width, int height) override {
        return real_.CreateTextureForRows(width, height);
    }
    void UpdateTextureRows(const TextureHandle& t, int y, int rows,
                           const std::uint8_t* pixels) override {
        real_.UpdateTextureRows(t, y, rows, pixels);
    }
    void TextureSize(const TextureHandle& t, int& w, int& h) const override {
        real_.TextureSize(t, w, h);
    }
    RenderTargetHandle CreateTarget(int width, int height) override {
        return real_.CreateTarget(width, height);
    }
    void SetTarget(const RenderTargetHandle& target) override;
    void OutputSize(int& w, int& h) const override { real_.OutputSize(w, h); }
    void Clear(Color c) override;
    void SetClip(const RectI* clip) override;
    void Draw(const DrawQuad& q) override;
    PixelImage ReadPixels(const RectI* area = nullptr) override;
    void Present() override { real_.Present(); }
    void SetOutputSize(int width, int height) override { real_.SetOutputSize(width, height); }

    int skippedFrames() const { return skipped_; }

  private:
    struct Command {
        enum Kind { Clear, Clip, NoClip, Draw } kind;
        Color color;
        RectI clip;
        DrawQuad quad;
    };
    void Flush();
    bool Capturing() const { return recording_ && !offTarget_; }
    void Hash(const void* p, std::size_t n);

    RenderBackend& real_;
    bool recording_ = false;
    bool offscreen_ = false;  // drawing went to a target since the last frame
    bool flushed_ = false;
    bool offTarget_ = false;  // a target is current: drawing passes through
    std::vector<Command> commands_;
    std::size_t used_ = 0;
    std::uint64_t hash_ = 0, shown_ = 0;
    int skipped_ = 0;
};

}  // namespace engine
