#pragma once
// A backend that draws nothing: it records every Draw with the target it went to, so tests can
// check what is drawn, in which order, without pixels. Textures have sizes but no pixels;
// ReadPixels gives a blank (transparent) picture of the right size.
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

struct RecordedDraw {
    DrawQuad quad;
    RenderTargetHandle target;  // null: the window
    bool clipped = false;
    RectI clip;
    int frame = 0;  // number of Present() calls before this draw
};

class RecordingRenderBackend final : public RenderBackend {
  public:
    explicit RecordingRenderBackend(int width = 1080, int height = 1920);

    TextureHandle CreateTexture(const PixelImage& image) override;
    void TextureSize(const TextureHandle& t, int& w, int& h) const override;
    RenderTargetHandle CreateTarget(int width, int height) override;
    void SetTarget(const RenderTargetHandle& target) override;
    void OutputSize(int& w, int& h) const override;
    void Clear(Color c) override;
    void SetClip(const RectI* clip) override;
    void Draw(const DrawQuad& q) override;
    PixelImage ReadPixels(const RectI* area = nullptr) override;
    void Present() override;

    // A texture of a given size without a picture (tests).
    TextureHandle CreateBlankTexture(int width, int height, std::string name = {});
    void SetWindowSize(int width, int height);
    void SetOutputSize(int width, int height) override { SetWindowSize(width, height); }

    const std::vector<RecordedDraw>& Draws() const { return draws_; }
    // Draws since the last Present(), i.e. of the frame being drawn now.
    std::vector<RecordedDraw> CurrentFrameDraws() const;
    // Draws of the last presented frame.
    std::vector<RecordedDraw> LastFrameDraws() const;
    // debugName of every draw, in order.
    std::vector<std::string> DrawnNames() const;
    int Frames() const { return frames_; }
    int Clears() const { return clears_; }
    void ResetRecord();

  private:
    std::vector<RecordedDraw> FrameDraws(int frame) const;

    int width_, height_;
    RenderTargetHandle target_;
    bool clipped_ = false;
    RectI clip_;
    std::vector<RecordedDraw> draws_;
    int frames_ = 0;
    int clears_ = 0;
};

}  // namespace engine
