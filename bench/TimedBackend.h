#pragma once
// A render backend in front of the real one that counts and times what passes through it, so a
// benchmark can say which part of a frame a change adds to: pictures made (uploads), draws,
// the present, the rest. Optionally it finishes every presented frame (reads one pixel back),
// so on GL each frame pays for its own rasterisation instead of the next frame's work
// competing with it for the cores (llvmpipe draws on the CPU; a device's GPU would not).
#include <chrono>
#include <memory>

#include "engine/render/RenderBackend.h"
#include "engine/render/SdlRenderBackend.h"

namespace bench {

class TimedBackend final : public engine::RenderBackend {
  public:
    // SDL's headless 1080x1920 renderer (GL when `gl`, else software) behind the timer; null
    // when SDL cannot make it.
    static std::unique_ptr<TimedBackend> HeadlessPortrait(bool gl) {
        engine::SdlRenderBackend::Options o;
        o.software = !gl;
        auto real = engine::SdlRenderBackend::Headless(1080, 1920, o);
        if (!real) return nullptr;
        return std::make_unique<TimedBackend>(std::move(real), gl);
    }

    struct Totals {
        int created = 0, draws = 0;
        // updateMs: from Reset() or the last present to a frame's first drawing call (the end of
        // the last frame, input, updates: the game's own work).
        double createMs = 0, drawMs = 0, presentMs = 0, updateMs = 0;
    };

    TimedBackend(std::unique_ptr<engine::RenderBackend> real, bool finishFrames)
        : real_(std::move(real)), finish_(finishFrames) {}

    const Totals& totals() const { return totals_; }
    void Reset() {
        totals_ = {};
        reset_ = Clock::now();
        drawing_ = false;
    }

    engine::TextureHandle CreateTexture(const engine::PixelImage& image) override {
        const auto t0 = Clock::now();
        auto t = real_->CreateTexture(image);
        totals_.createMs += Ms(t0);
        ++totals_.created;
        return t;
    }
    void TextureSize(const engine::TextureHandle& t, int& w, int& h) const override {
        real_->TextureSize(t, w, h);
    }
    engine::RenderTargetHandle CreateTarget(int width, int height) override {
        return real_->CreateTarget(width, height);
    }
    void SetTarget(const engine::RenderTargetHandle& target) override { real_->SetTarget(target); }
    void OutputSize(int& w, int& h) const override { real_->OutputSize(w, h); }
    void Clear(engine::Color c) override {
        if (!drawing_) {
            totals_.updateMs += Ms(reset_);
            drawing_ = true;
        }
        real_->Clear(c);
    }
    void SetClip(const engine::RectI* clip) override { real_->SetClip(clip); }
    void Draw(const engine::DrawQuad& q) override {
        const auto t0 = Clock::now();
        real_->Draw(q);
        totals_.drawMs += Ms(t0);
        ++totals_.draws;
    }
    engine::PixelImage ReadPixels(const engine::RectI* area = nullptr) override {
        return real_->ReadPixels(area);
    }
    void Present() override {
        drawing_ = false;
        const auto t0 = Clock::now();
        real_->Present();
        if (finish_) {
            const engine::RectI one{0, 0, 1, 1};
            (void)real_->ReadPixels(&one);
        }
        totals_.presentMs += Ms(t0);
        reset_ = Clock::now();  // the next frame's update part starts here
    }

  private:
    using Clock = std::chrono::steady_clock;
    static double Ms(Clock::time_point t0) {
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    std::unique_ptr<engine::RenderBackend> real_;
    bool finish_;
    Totals totals_;
    Clock::time_point reset_ = Clock::now();
    bool drawing_ = false;
};

}  // namespace bench
