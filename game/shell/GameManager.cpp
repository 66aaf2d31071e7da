#include "game/shell/GameManager.h"

#include <cstdint>

#include "engine/app/Engine.h"
#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/catalog/DBManager.h"
#include "game/popup/AlertViewController.h"
#include "platform/Services.h"

namespace game {

namespace {
// Settings that cannot be saved stay in memory and are tried again every frame; the player is
// told once. During the start the intro's notice says it (DBManager saves them there).
bool TellSettingsRefused() {
    if (DBManager::LastStart().savingBlocked) return true;
    engine::Engine* e = engine::Engine::Current();
    if (!e || e->world().activeScene() != "MainScene") return false;
    AlertViewController::Show(nullptr,
                              engine::Localization::Instance().Get("Texts.SavingNotPossible"));
    return true;
}
}  // namespace

void GameManager::Awake() {
    // Only the first manager counts; one arriving with a later scene removes itself.
    if (instance_ && instance_.Get() != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    primary_ = true;
    gameObject().DontDestroyOnLoad();
    engine::Preferences::Instance().SetRefusalHandler(&TellSettingsRefused);
    // Platform callbacks are delivered once per frame, right after the input step, by the
    // engine itself: they keep arriving whatever the order of this frame's updates.
    static std::uint64_t drainedWorld = 0;
    engine::Engine* e = engine::Engine::Current();
    if (e && e->world().id() != drainedWorld) {
        drainedWorld = e->world().id();
        e->AddPreUpdateHook([] { platform::Services::Get().MainThread().Drain(); });
    }
}

void GameManager::Start() {
    if (!primary_) return;
    engine::Input::Current().SetMultiTouch(multiTouchEnabled);
    appliedFrameRate_ = targetFrameRate;
    if (engine::Engine* e = engine::Engine::Current()) e->SetTargetFrameRate(targetFrameRate);
}

void GameManager::OnDestroy() {
    if (primary_ && instance_.Get() == this) {
        instance_ = nullptr;
        engine::Preferences::Instance().SetRefusalHandler({});
    }
}

}  // namespace game
