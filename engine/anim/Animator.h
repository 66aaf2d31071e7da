#pragma once
// Plays an AnimatorController on its object: every frame the object's scale, rotation and the
// colour of its image or sprite become their resting values changed by the controller's pose.
// The resting values are taken when a controller is given or the object becomes active, and
// put back when it is disabled, so a hidden object comes back at rest.
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator : public Component {
  public:
    using ControllerPtr = std::shared_ptr<const AnimatorController>;

    float speed = 1;

    const ControllerPtr& runtimeAnimatorController() const { return controller_; }
    // Starts the controller from its beginning (null stops animating and restores the rest).
    void SetController(ControllerPtr controller);
    // Seconds played since the controller started.
    float playTime() const { return time_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void TakeRest();
    void Restore();
    void Apply(const AnimationKey& pose);

    ControllerPtr controller_;
    float time_ = 0;
    bool hasRest_ = false;
    Vec3 restScale_{1, 1, 1};
    float restRotation_ = 0;
    Color restColor_{1, 1, 1, 1};
};

}  // namespace engine
