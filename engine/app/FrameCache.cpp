/*
 * Between BeginFrame and FinishFrame, drawing aimed at the window is stored in commands_ and
 * folded into one running hash. FinishFrame compares that hash with the one of the last frame it
 * drew, then either replays the list or drops it. Setting a target or reading pixels needs the
 * earlier drawing done, so both flush what is stored, and the frame then counts as changed.
 * Outside a recording, or while a target is set, calls go directly to the wrapped backend.
 */
#include "engine/app/FrameCache.h"

#include "engine/render/Texture.h"

namespace engine {

// Each byte is xored in before the multiplication, so order counts: the same quads drawn in
// another order give another hash.
void FrameCache::Hash(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) hash_ = (hash_ ^ b[i]) * 1099511628211ull;
}

void FrameCache::BeginFrame() {
    recording_ = true;
    offTarget_ = false;
    flushed_ = false;
    used_ = 0;
    hash_ = 1469598103934665603ull;
    real_.SetTarget(nullptr);
}

void FrameCache::Clear(Color c) {
    if (!Capturing()) return real_.Clear(c);
    if (used_ == commands_.size()) commands_.emplace_back();
    Command& cmd = commands_[used_++];
    cmd.kind = Command::Clear;
    cmd.color = c;
    const int k = 1;
    Hash(&k, sizeof k);
    Hash(&c, sizeof c);
}

void FrameCache::SetClip(const RectI* clip) {
    if (!Capturing()) return real_.SetClip(clip);
    if (used_ == commands_.size()) commands_.emplace_back();
    Command& cmd = commands_[used_++];
    cmd.kind = clip ? Command::Clip : Command::NoClip;
    if (clip) cmd.clip = *clip;
    const int k = clip ? 2 : 3;
    Hash(&k, sizeof k);
    if (clip) Hash(clip, sizeof *clip);
}

void FrameCache::Draw(const DrawQuad& q) {
    if (!Capturing()) return real_.Draw(q);
    if (used_ == commands_.size()) commands_.emplace_back();
    Command& cmd = commands_[used_++];
    cmd.kind = Command::Draw;
    cmd.quad = q;
    const std::uint64_t picture = q.texture ? q.texture->Serial() : 0;
    Hash(&picture, sizeof picture);
    Hash(&q.src, sizeof q.src);
    Hash(&q.dst, sizeof q.dst);
    const float f[3] = {q.angleDeg, q.pivotX, q.pivotY};
    Hash(f, sizeof f);
    // Packs both flips and the blend mode without overlap: flipX with a blend value of 1 gives 1 |
    // 4 = 5.
    const int flags = (q.flipX ? 1 : 0) | (q.flipY ? 2 : 0) | (static_cast<int>(q.blend) << 2);
    Hash(&flags, sizeof flags);
    Hash(&q.color, sizeof q.color);
}

void FrameCache::Flush() {
    for (std::size_t i = 0; i < used_; ++i) {
        const Command& c = commands_[i];
        switch (c.kind) {
            case Command::Clear:
                real_.Clear(c.color);
                break;
            case Command::Clip:
                real_.SetClip(&c.clip);
                break;
            case Command::NoClip:
                real_.SetClip(nullptr);
                break;
            case Command::Draw:
                real_.Draw(c.quad);
                break;
        }
    }
    // Only the count returns to zero; the slots stay in commands_ and are reused.
    used_ = 0;
    flushed_ = true;
}

void FrameCache::SetTarget(const RenderTargetHandle& target) {
    // A renderer that draws off-screen mid-frame: what it drew before goes out first.
    if (Capturing() && target && used_ > 0) Flush();
    if (target) offscreen_ = true;
    offTarget_ = target != nullptr;
    real_.SetTarget(target);
}

PixelImage FrameCache::ReadPixels(const RectI* area) {
    if (Capturing() && used_ > 0) Flush();
    return real_.ReadPixels(area);
}

bool FrameCache::FinishFrame(bool force) {
    if (offTarget_) real_.SetTarget(nullptr);
    offTarget_ = false;
    recording_ = false;
    const bool changed = force || flushed_ || offscreen_ || hash_ != shown_;
    // Cleared here and not in BeginFrame, so off-screen drawing done between two frames still
    // forces the next one out.
    offscreen_ = false;
    if (changed) {
        Flush();
        shown_ = hash_;
    } else {
        ++skipped_;
        used_ = 0;
    }
    // Drop the frame's picture references: textures go when their last user goes.
    for (auto& c : commands_) c.quad.texture.reset();
    return changed;
}

}  // namespace engine
