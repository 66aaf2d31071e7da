#pragma once
// The desktop's advert consent form: a short explanation and two answers. The answer goes to
// the consent service, which keeps it.
#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class ConsentViewController : public engine::Component {
  public:
    static constexpr const char* PREFAB = "Prefabs/ConsentView";
    static ConsentViewController* Show(engine::GameObject* parent,
                                       std::function<void(bool granted)> answer);
    void Agree() { Answer(true); }
    void Decline() { Answer(false); }
    static void RegisterPrefab();

  private:
    void Answer(bool granted);
    std::function<void(bool)> answer_;
};

}  // namespace game
