#pragma once
// The full-screen cover shown while the intro screen prepares the game. Only the latest one is
// remembered, and only that one can be dismissed.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class LoadingViewController : public engine::Component {
  public:
    static constexpr const char* PREFAB = "Prefabs/LoadingView";
    static LoadingViewController* Show(engine::GameObject* parent);
    static void Dismiss();
    static engine::GameObject* Current() { return go_.Get(); }
    static void RegisterPrefab();

  protected:
    void Update() override;

  private:
    static inline engine::Weak<engine::GameObject> go_;
    float time_ = 0;
};

}  // namespace game
