#pragma once
// Tweens on scene objects: scale from / scale to over a duration along an easing curve, and a
// rotation shake whose random offsets shrink to nothing. They run on the object's own runner
// component, so they stop when the object is destroyed (or made inactive, which pauses them).
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Easing.h"

namespace engine {

class GameObject;

class TweenRunner : public Component {
  public:
    struct Tween {
        enum class Kind { Scale, Shake } kind = Kind::Scale;
        Vec3 from{}, to{};
        float baseRotation = 0, amplitude = 0;
        float duration = 0, elapsed = 0;
        Ease ease = Ease::Linear;
        std::function<void()> onComplete;
        int id = 0;
    };

    int Add(Tween t);
    bool IsRunning(int id) const;
    bool IsTweening() const { return !tweens_.empty(); }
    // Where a running scale tween is heading.
    std::optional<Vec3> scaleTarget() const;
    // Stops without completing: the object keeps what it shows now (a shake puts the rotation
    // back).
    void Stop(int id);
    void StopAll();

  protected:
    void Update() override;

  private:
    void Apply(Tween& t, float progress);
    std::vector<Tween> tweens_;
    int next_ = 1;
    std::mt19937 random_{12345};
};

namespace tween {
// Sets the object's scale to `from` now and grows or shrinks it back to its current scale.
int ScaleFrom(GameObject& o, Vec3 from, float duration, Ease ease = Ease::OutBack,
              std::function<void()> onComplete = {});
int ScaleTo(GameObject& o, Vec3 to, float duration, Ease ease = Ease::OutBack,
            std::function<void()> onComplete = {});
// The same with the curve by name ("easeOutBack"); an unknown name is logged and runs linear.
int ScaleFrom(GameObject& o, Vec3 from, float duration, std::string_view ease,
              std::function<void()> onComplete = {});
int ScaleTo(GameObject& o, Vec3 to, float duration, std::string_view ease,
            std::function<void()> onComplete = {});
// Shakes the rotation about the screen axis by up to `amplitudeDeg`, fading out over
// `duration`, then puts the rotation back.
int ShakeRotation(GameObject& o, float amplitudeDeg, float duration,
                  std::function<void()> onComplete = {});
void StopAll(GameObject& o);
bool IsTweening(const GameObject& o);
}  // namespace tween

}  // namespace engine
