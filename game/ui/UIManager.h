#pragma once
// Small show/hide helpers that the layouts wire buttons to.
#include <functional>

#include "engine/scene/GameObject.h"
#include "game/ui/BasicBehaviour.h"

namespace game {

class UIManager : public BasicBehaviour {
  public:
    static void Active(engine::GameObject* go) {
        if (go) go->SetActive(true);
    }
    static void InActive(engine::GameObject* go) {
        if (go) go->SetActive(false);
    }
    static void ToggleActive(engine::GameObject* go) {
        if (go) go->SetActive(!go->activeSelf());
    }
    // Starts an animation player given as its play operation (the layout binds it).
    static void PlayAnimation(const std::function<void()>& animation) {
        if (animation) animation();
    }
    // Density-independent pixels to screen pixels with the display's dots per inch.
    static float DPToPx(float dp);

  protected:
    void Start() override { Init(); }
};

}  // namespace game
