/*
 * Animates the scale and shakes the rotation of a game object. The functions in namespace tween
 * fill in a Tween and hand it to the object's TweenRunner, which is added on first use. Add
 * replaces a running tween of the same kind and applies the start value at once; Update then moves
 * each tween on by the frame time and runs the callbacks of finished ones last. A tween that is
 * replaced or stopped is dropped without its callback.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

int TweenRunner::Add(Tween t) {
    t.id = next_++;
    // One scale tween at a time: a new one takes over from where the old one stands.
    if (t.kind == Tween::Kind::Scale)
        std::erase_if(tweens_, [](const Tween& o) { return o.kind == Tween::Kind::Scale; });
    if (t.kind == Tween::Kind::Shake) {
        // The new shake read its base from a rotation already shaken, so it takes the old one's
        // resting angle instead. This must happen before the old shake is erased, or the object
        // would drift with each restart.
        for (auto& o : tweens_)
            if (o.kind == Tween::Kind::Shake) t.baseRotation = o.baseRotation;
        std::erase_if(tweens_, [](const Tween& o) { return o.kind == Tween::Kind::Shake; });
    }
    tweens_.push_back(std::move(t));
    // Shows the start value now, not at the next Update, so ScaleFrom does not leave the object at
    // full size in between.
    Apply(tweens_.back(), 0);
    return tweens_.back().id;
}

std::optional<Vec3> TweenRunner::scaleTarget() const {
    for (const auto& t : tweens_)
        if (t.kind == Tween::Kind::Scale) return t.to;
    return std::nullopt;
}

bool TweenRunner::IsRunning(int id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [id](const Tween& t) { return t.id == id; });
}

// A stopped shake returns to its resting angle; a stopped scale stays where it is.
void TweenRunner::Stop(int id) {
    for (auto& t : tweens_)
        if (t.id == id && t.kind == Tween::Kind::Shake)
            transform().SetLocalRotation(t.baseRotation);
    std::erase_if(tweens_, [id](const Tween& t) { return t.id == id; });
}

void TweenRunner::StopAll() {
    for (auto& t : tweens_)
        if (t.kind == Tween::Kind::Shake) transform().SetLocalRotation(t.baseRotation);
    tweens_.clear();
}

void TweenRunner::Apply(Tween& t, float p) {
    if (t.kind == Tween::Kind::Scale) {
        // The end skips the curve, so the scale lands on its target whatever the curve returns.
        const float e = p >= 1 ? 1 : Evaluate(t.ease, p);
        transform().SetLocalScale(t.from + (t.to - t.from) * e);
    } else {
        if (p >= 1) {
            transform().SetLocalRotation(t.baseRotation);
            return;
        }
        std::uniform_real_distribution<float> d(-1.0f, 1.0f);
        // A new random angle on each call, within a range that shrinks to nothing: amplitude 10 at
        // p = 0.75 stays within 2.5 degrees of the base.
        transform().SetLocalRotation(t.baseRotation + d(random_) * t.amplitude * (1 - p));
    }
}

void TweenRunner::Update() {
    const float dt = Time::deltaTime();
    // A local list, so it outlives the runner if a callback destroys the object.
    std::vector<std::function<void()>> done;
    for (auto& t : tweens_) {
        t.elapsed += dt;
        // A duration of zero or less finishes on the first Update and avoids dividing by zero.
        const float p = t.duration <= 0 ? 1 : std::min(1.0f, t.elapsed / t.duration);
        Apply(t, p);
        if (p >= 1) {
            done.push_back(std::move(t.onComplete));
            t.duration = -1;  // marks it finished
        }
    }
    // Finished tweens go before the callbacks run, so IsRunning is already false for them there.
    // After the callbacks no member may be touched.
    std::erase_if(tweens_, [](const Tween& t) { return t.duration < 0; });
    // Callbacks last: one may start new tweens or destroy the object.
    for (auto& fn : done)
        if (fn) fn();
}

namespace tween {
namespace {
TweenRunner& RunnerOf(GameObject& o) {
    if (auto* r = o.GetComponent<TweenRunner>()) return *r;
    return *o.AddComponent<TweenRunner>();
}
Ease Named(std::string_view name) {
    if (auto e = EaseByName(name)) return *e;
    log::Errorf("Tween: unknown curve \"{}\", using linear", name);
    return Ease::Linear;
}
}  // namespace

int ScaleFrom(GameObject& o, Vec3 from, float duration, Ease ease, std::function<void()> done) {
    TweenRunner::Tween t;
    t.kind = TweenRunner::Tween::Kind::Scale;
    t.from = from;
    // The current scale is the goal. With a tween from 0 to 1 caught at 0.4, the goal would be
    // 0.4, hence the lookup of the running target below.
    t.to = o.transform().localScale();
    // Growing again while a scale tween runs ends at that tween's target, not halfway.
    if (auto* r = o.GetComponent<TweenRunner>())
        if (auto target = r->scaleTarget()) t.to = *target;
    t.duration = duration;
    t.ease = ease;
    t.onComplete = std::move(done);
    return RunnerOf(o).Add(std::move(t));
}

int ScaleTo(GameObject& o, Vec3 to, float duration, Ease ease, std::function<void()> done) {
    TweenRunner::Tween t;
    t.kind = TweenRunner::Tween::Kind::Scale;
    // Starts from the scale as it stands, even halfway through another tween, so taking over
    // causes no jump.
    t.from = o.transform().localScale();
    t.to = to;
    t.duration = duration;
    t.ease = ease;
    t.onComplete = std::move(done);
    return RunnerOf(o).Add(std::move(t));
}

int ScaleFrom(GameObject& o, Vec3 from, float duration, std::string_view ease,
              std::function<void()> done) {
    return ScaleFrom(o, from, duration, Named(ease), std::move(done));
}

int ScaleTo(GameObject& o, Vec3 to, float duration, std::string_view ease,
            std::function<void()> done) {
    return ScaleTo(o, to, duration, Named(ease), std::move(done));
}

int ShakeRotation(GameObject& o, float amplitudeDeg, float duration, std::function<void()> done) {
    TweenRunner::Tween t;
    t.kind = TweenRunner::Tween::Kind::Shake;
    // Add overrides this when a shake is already running.
    t.baseRotation = o.transform().localRotation();
    t.amplitude = amplitudeDeg;
    t.duration = duration;
    t.onComplete = std::move(done);
    return RunnerOf(o).Add(std::move(t));
}

void StopAll(GameObject& o) {
    // Looks the runner up without adding one, so an object that was not tweened is left alone.
    if (auto* r = o.GetComponent<TweenRunner>()) r->StopAll();
}

bool IsTweening(const GameObject& o) {
    auto* r = o.GetComponent<TweenRunner>();
    return r && r->IsTweening();
}
}  // namespace tween

}  // namespace engine
