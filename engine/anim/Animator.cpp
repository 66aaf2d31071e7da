/*
 * Interpolates between timed keys and lays the resulting pose over an object's resting scale,
 * rotation and colour. Update advances the play time, Sample turns that time into a pose without
 * changing anything, and Apply combines the pose with the rest. A rest has to be taken before the
 * first Apply and put back before another one is taken, otherwise a pose would be mistaken for the
 * object's own look.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

Color MixColor(Color a, Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

}  // namespace

float AnimatorController::Length() const {
    return keys.empty() ? 0 : keys.back().time;
}

// Finds the two keys around the time and mixes them. With keys at 0, 1 and 3 and looping, time 5
// wraps to 2, which lies halfway between the last two, so f is 0.5. Times before the first key
// hold that key.
AnimationKey AnimatorController::Sample(float time) const {
    if (keys.empty()) return {};
    const float length = Length();
    float t = std::max(time, 0.0f);
    // Has to come before the fmod, which gives NaN for a zero length.
    if (length <= 0) return keys.front();
    if (loop)
        t = std::fmod(t, length);
    else
        t = std::min(t, length);
    // The first key strictly later than t, so of two keys at the same time the second one counts
    // from that moment on.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float v, const AnimationKey& k) { return v < k.time; });
    if (next == keys.begin()) return keys.front();
    // Reached when a controller that does not loop is held at its length.
    if (next == keys.end()) return keys.back();
    const AnimationKey& a = *(next - 1);
    const AnimationKey& b = *next;
    const float span = b.time - a.time;
    const float f = span > 0 ? (t - a.time) / span : 1;
    AnimationKey k;
    k.time = t;
    k.scale = {Mix(a.scale.x, b.scale.x, f), Mix(a.scale.y, b.scale.y, f),
               Mix(a.scale.z, b.scale.z, f)};
    k.rotation = Mix(a.rotation, b.rotation, f);
    k.color = MixColor(a.color, b.color, f);
    return k;
}

void Animator::SetController(ControllerPtr controller) {
    // The old pose has to come off first, or TakeRest below would record it as the object's own
    // values.
    Restore();
    controller_ = std::move(controller);
    time_ = 0;
    if (controller_ && IsActiveAndEnabled()) {
        TakeRest();
        Apply(controller_->Sample(0));
    }
}

void Animator::OnEnable() {
    time_ = 0;
    if (controller_) TakeRest();
}

void Animator::OnDisable() {
    Restore();
}

void Animator::Update() {
    if (!controller_ || controller_->keys.empty()) return;
    // Apply multiplies by the rest, so it cannot run before one is taken.
    if (!hasRest_) TakeRest();
    time_ += Time::deltaTime() * speed;
    Apply(controller_->Sample(time_));
}

void Animator::TakeRest() {
    Transform& t = gameObject().transform();
    restScale_ = t.localScale();
    restRotation_ = t.localRotation();
    // A Graphic wins over a SpriteRenderer. Restore and Apply choose in the same order, so the
    // colour goes back to where it came from.
    if (auto* g = gameObject().GetComponent<Graphic>())
        restColor_ = g->color();
    else if (auto* s = gameObject().GetComponent<SpriteRenderer>())
        restColor_ = s->color();
    hasRest_ = true;
}

void Animator::Restore() {
    // A second call does nothing, so changes made to the object after it was disabled are kept.
    if (!hasRest_) return;
    Transform& t = gameObject().transform();
    t.SetLocalScale(restScale_);
    t.SetLocalRotation(restRotation_);
    if (auto* g = gameObject().GetComponent<Graphic>())
        g->SetColor(restColor_);
    else if (auto* s = gameObject().GetComponent<SpriteRenderer>())
        s->SetColor(restColor_);
    hasRest_ = false;
}

// Works from the rest and not from the current values, so poses do not build up: a rest scale of 2
// under a key scale of 1.5 gives 3 on every frame.
void Animator::Apply(const AnimationKey& pose) {
    Transform& t = gameObject().transform();
    t.SetLocalScale(
        {restScale_.x * pose.scale.x, restScale_.y * pose.scale.y, restScale_.z * pose.scale.z});
    t.SetLocalRotation(restRotation_ + pose.rotation);
    const Color c{restColor_.r * pose.color.r, restColor_.g * pose.color.g,
                  restColor_.b * pose.color.b, restColor_.a * pose.color.a};
    if (auto* g = gameObject().GetComponent<Graphic>())
        g->SetColor(c);
    else if (auto* s = gameObject().GetComponent<SpriteRenderer>())
        s->SetColor(c);
}

}  // namespace engine
