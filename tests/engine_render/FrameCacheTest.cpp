#include <gtest/gtest.h>

#include "engine/app/FrameCache.h"
#include "engine/render/RecordingRenderBackend.h"

using namespace engine;

namespace {

// One frame of one quad through the cache; true when it reached the window.
bool ShowFrame(FrameCache& cache, const TextureHandle& picture) {
    cache.BeginFrame();
    cache.Clear({0, 0, 0, 1});
    DrawQuad q;
    q.texture = picture;
    q.dst = {10, 20, 32, 16};
    cache.Draw(q);
    if (!cache.FinishFrame(false)) return false;
    cache.Present();
    return true;
}

TEST(FrameCacheTest, SkipsOnlyFramesThatLookTheSame) {
    RecordingRenderBackend window(64, 64);
    FrameCache cache(window);

    // A label whose text changed: its old picture is freed before the new one of the same size
    // is made, which the allocator tends to place at the same address. It is still a new picture.
    auto label = window.CreateBlankTexture(32, 16, "label 12");
    EXPECT_TRUE(ShowFrame(cache, label));
    window.ResetRecord();  // the record would keep the old picture alive
    label.reset();
    label = window.CreateBlankTexture(32, 16, "label 13");
    EXPECT_TRUE(ShowFrame(cache, label));
    ASSERT_EQ(window.LastFrameDraws().size(), 1u);
    EXPECT_EQ(window.LastFrameDraws()[0].quad.texture, label);

    EXPECT_FALSE(ShowFrame(cache, label));
    EXPECT_EQ(cache.skippedFrames(), 1);
    EXPECT_EQ(window.Frames(), 1);

    // Drawing off-screen in between (a capture) forces the next frame out.
    auto capture = cache.CreateTarget(8, 8);
    cache.SetTarget(capture);
    cache.SetTarget(nullptr);
    EXPECT_TRUE(ShowFrame(cache, label));
}

}  // namespace
