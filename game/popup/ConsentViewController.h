#pragma once
// The desktop's advert consent form: a short explanation and two answers. The answer goes to
// the consent service, which keeps it.
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class ConsentViewController : public engine::Component {
  public:
    static constexpr const char* PREFAB = "Prefabs/ConsentView";
    engine::GameObject* goPolicyButton = nullptr;
    // `policyLink`: the privacy policy the form links to (a setting); none hides the link.
    static ConsentViewController* Show(engine::GameObject* parent,
                                       std::function<void(bool granted)> answer,
                                       std::string policyLink = {});
    void Agree() { Answer(true); }
    void Decline() { Answer(false); }
    // Opens the policy; a link that cannot be opened is told to the player.
    void OpenPolicy();
    static void RegisterPrefab();

  private:
    void Answer(bool granted);
    std::function<void(bool)> answer_;
    std::string policyLink_;
};

}  // namespace game
