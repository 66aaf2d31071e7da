#pragma once
// The desktop consent service asks through the game's own form: shown under a screen object,
// linking the privacy policy of the settings. The intro screen installs it for the first answer,
// the settings view for the privacy options (changing the answer later).
namespace engine {
class GameObject;
}

namespace game {

// No-op where the consent service is not the desktop's (a mobile SDK shows its own form).
void InstallConsentForm(engine::GameObject* parent);

}  // namespace game
