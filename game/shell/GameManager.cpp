#include "game/shell/GameManager.h"

#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "platform/Services.h"

namespace game {

void GameManager::Awake() {
    // Only the first manager counts; one arriving with a later scene removes itself.
    if (instance_ && instance_.Get() != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    primary_ = true;
    gameObject().DontDestroyOnLoad();
}

void GameManager::Start() {
    if (!primary_) return;
    engine::Input::Current().SetMultiTouch(multiTouchEnabled);
    appliedFrameRate_ = targetFrameRate;
    if (engine::Engine* e = engine::Engine::Current()) e->SetTargetFrameRate(targetFrameRate);
}

void GameManager::Update() {
    if (primary_) platform::Services::Get().MainThread().Drain();
}

void GameManager::OnDestroy() {
    if (primary_ && instance_.Get() == this) instance_ = nullptr;
}

}  // namespace game
