#include "game/ui/UIManager.h"

#include "platform/Services.h"

namespace game {

float UIManager::DPToPx(float dp) {
    return dp * (platform::Services::Get().SafeArea().Dpi() / 160.0f);
}

}  // namespace game
