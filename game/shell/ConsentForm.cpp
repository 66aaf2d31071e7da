/*
 * Gives the desktop consent service a presenter that opens the game's form whenever the service
 * asks.
 */
#include "game/shell/ConsentForm.h"

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/popup/ConsentViewController.h"
#include "game/shell/GameManager.h"
#include "platform/Services.h"

namespace game {

void InstallConsentForm(engine::GameObject* parent) {
    auto* consent = platform::Services::Get().DesktopConsent();
    if (!consent) return;
    // The service may keep the presenter longer than the screen lives, so it holds the parent
    // weakly.
    engine::Weak<engine::GameObject> where(parent);
    consent->SetFormPresenter([where](std::function<void(bool)> answer) {
        engine::GameObject* p = where.Get();
        if (!p) return;  // the screen is gone; nobody waits for an answer
        const GameManager* gm = GameManager::Instance();
        // Without a GameManager the link comes from the built-in settings.
        const std::string policy =
            gm ? gm->DressUpSettings().Policy() : game::DressUpSettings{}.Policy();
        ConsentViewController::Show(p, std::move(answer), policy);
    });
}

}  // namespace game
