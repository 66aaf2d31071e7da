/*
 * Completes both steps of the review flow without a store: each call bumps its counter and posts
 * the caller's callback to the main-thread queue, so the answer comes at a later drain, not inside
 * the call.
 */
#include "platform/InAppReview.h"

#include "engine/core/Log.h"
#include "platform/MainThreadQueue.h"

namespace platform {

void DesktopInAppReview::RequestReviewFlow(
    std::function<void(std::optional<ReviewInfo>, ReviewErrorCode)> done) {
    ++requests_;
    queue_.Post([done = std::move(done)] {
        if (done) done(ReviewInfo{"desktop"}, ReviewErrorCode::NoError);
    });
}

void DesktopInAppReview::LaunchReviewFlow(const ReviewInfo&, std::function<void()> done) {
    ++launches_;
    engine::log::Info("in-app review: a phone would show the store's rating sheet here (desktop)");
    queue_.Post([done = std::move(done)] {
        if (done) done();
    });
}

}  // namespace platform
