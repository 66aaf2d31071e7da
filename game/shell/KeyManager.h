#pragma once
// The back key on the dress-up screen: each press closes the top-most popup, then the more menu,
// then the save-slot layer, and finally asks whether to leave.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class KeyManager : public engine::Component {
  public:
    engine::Weak<engine::GameObject> mainCanvas;
    engine::Weak<engine::GameObject> mainLayer;
    engine::Weak<engine::GameObject> catSlotLayer;
    engine::Weak<engine::GameObject> popupMore;

    // One back-key step.
    void CloseUI();
    void ShowAlertViewExit();
    void AppExit();

    // Destroys the most recent popup the player can see; false when there is none.
    static bool CloseTopPopup();
    static bool HasVisiblePopup();

  protected:
    void Update() override;
};

}  // namespace game
