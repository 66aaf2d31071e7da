#include "game/shell/KeyManager.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/popup/PopupViews.h"
#include "game/shell/AppExit.h"

namespace game {

bool KeyManager::CloseTopPopup() {
    // Objects come in creation order: the last one the player can see is the top-most. One
    // already closing (a second press in the same frame) or hidden is passed over.
    auto popups = engine::GameObject::FindGameObjectsWithTag(POPUP_TAG);
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        engine::GameObject* go = *it;
        if (go->IsDestroying() || !go->activeInHierarchy()) continue;
        engine::GameObject::Destroy(go);
        return true;
    }
    return false;
}

bool KeyManager::HasVisiblePopup() {
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(POPUP_TAG)) {
        if (!go->IsDestroying() && go->activeInHierarchy()) return true;
    }
    return false;
}

void KeyManager::Update() {
    // Escape is the back key; desktop follows the phone's rules so the player has a way back.
    if (engine::Input::Current().BackPressed()) CloseUI();
}

void KeyManager::CloseUI() {
    if (CloseTopPopup()) return;
    if (engine::GameObject* more = popupMore.Get(); more && more->activeSelf()) {
        more->SetActive(false);
        return;
    }
    if (engine::GameObject* slots = catSlotLayer.Get(); slots && slots->activeSelf()) {
        if (engine::GameObject* main = mainLayer.Get()) main->SetActive(true);
        slots->SetActive(false);
        return;
    }
    ShowAlertViewExit();
}

void KeyManager::ShowAlertViewExit() {
    engine::Weak<KeyManager> self(this);
    game::AppExit::Ask(mainCanvas.Get(), "Texts.ReallyAppClose", [self] {
        if (KeyManager* k = self.Get()) k->AppExit();
    });
}

void KeyManager::AppExit() {
    StartRoutine(game::AppExit::Run());
}

}  // namespace game
