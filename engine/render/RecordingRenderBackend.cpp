/*
 * Implements the drawing interface by keeping state and a list of draws. SetTarget and SetClip
 * change the current state, Draw stores the quad together with that state and the frame number,
 * and Present moves to the next number. The queries read that one list, by frame number or whole,
 * until Present trims it or ResetRecord empties it.
 */
#include "engine/render/RecordingRenderBackend.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

RecordingRenderBackend::RecordingRenderBackend(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)) {}

TextureHandle RecordingRenderBackend::CreateTexture(const PixelImage& image) {
    if (image.Empty()) {
        log::Error("Renderer: cannot make a texture of an empty picture");
        return nullptr;
    }
    // Only the size is taken over; the pixels are not.
    return std::make_shared<Texture>(image.width, image.height);
}

TextureHandle RecordingRenderBackend::CreateBlankTexture(int width, int height, std::string name) {
    if (width <= 0 || height <= 0) return nullptr;
    return std::make_shared<Texture>(width, height, std::move(name));
}

void RecordingRenderBackend::TextureSize(const TextureHandle& t, int& w, int& h) const {
    w = t ? t->Width() : 0;
    h = t ? t->Height() : 0;
}

RenderTargetHandle RecordingRenderBackend::CreateTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        log::Errorf("Renderer: cannot make a {}x{} target", width, height);
        return nullptr;
    }
    return std::make_shared<RenderTarget>(
        std::make_shared<Texture>(width, height, fmt::format("target {}x{}", width, height)));
}

void RecordingRenderBackend::SetTarget(const RenderTargetHandle& target) {
    // A new target starts without a clip, so one set for the previous target does not carry over.
    target_ = target;
    clipped_ = false;
}

void RecordingRenderBackend::OutputSize(int& w, int& h) const {
    w = target_ ? target_->Width() : width_;
    h = target_ ? target_->Height() : height_;
}

// Changes what OutputSize reports for the null target; a current off-screen target keeps its own
// size.
void RecordingRenderBackend::SetWindowSize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

void RecordingRenderBackend::Clear(Color) {
    ++clears_;
}

void RecordingRenderBackend::SetClip(const RectI* clip) {
    clipped_ = clip != nullptr;
    // The rectangle is copied, so the caller's need not outlive the call.
    clip_ = clip ? *clip : RectI{};
}

void RecordingRenderBackend::Draw(const DrawQuad& q) {
    // The record shares ownership of the quad's texture and the target, so both stay alive until
    // it is dropped.
    draws_.push_back(RecordedDraw{q, target_, clipped_, clip_, frames_});
}

PixelImage RecordingRenderBackend::ReadPixels(const RectI* area) {
    int w = 0, h = 0;
    OutputSize(w, h);
    if (area) {
        // Cuts the area to the output: on an output 100 wide, x = -10 with w = 30 gives x0 = 0 and
        // a width of 20.
        const int x0 = std::clamp(area->x, 0, w), y0 = std::clamp(area->y, 0, h);
        w = std::clamp(area->x + area->w, 0, w) - x0;
        h = std::clamp(area->y + area->h, 0, h) - y0;
    }
    return PixelImage::Filled(w, h, 0);
}

void RecordingRenderBackend::Present() {
    ++frames_;
    // A long run keeps the last presented frame and the one being drawn, not every frame.
    constexpr std::size_t kKeep = 200000;
    if (draws_.size() > kKeep) {
        // frames_ has already moved on: after the sixth Present it is 6, so draws of frame 5 stay
        // and older ones go. A single frame may still exceed kKeep.
        std::erase_if(draws_, [&](const RecordedDraw& d) { return d.frame < frames_ - 1; });
    }
}

std::vector<RecordedDraw> RecordingRenderBackend::FrameDraws(int frame) const {
    std::vector<RecordedDraw> out;
    for (const auto& d : draws_) {
        if (d.frame == frame) out.push_back(d);
    }
    return out;
}

std::vector<RecordedDraw> RecordingRenderBackend::CurrentFrameDraws() const {
    return FrameDraws(frames_);
}

std::vector<RecordedDraw> RecordingRenderBackend::LastFrameDraws() const {
    // Before the first Present there is no finished frame, so the result is empty.
    return frames_ > 0 ? FrameDraws(frames_ - 1) : std::vector<RecordedDraw>{};
}

std::vector<std::string> RecordingRenderBackend::DrawnNames() const {
    std::vector<std::string> out;
    out.reserve(draws_.size());
    for (const auto& d : draws_) out.push_back(d.quad.debugName);
    return out;
}

// Frame numbers restart at 0; the target, clip and window size stay as they are.
void RecordingRenderBackend::ResetRecord() {
    draws_.clear();
    frames_ = 0;
    clears_ = 0;
}

}  // namespace engine
