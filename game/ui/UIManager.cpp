/*
 * Scales by dpi over 160: 10 at 320 dpi gives 20.
 */
#include "game/ui/UIManager.h"

#include "engine/core/Screen.h"

namespace game {

float UIManager::DPToPx(float dp) {
    return dp * (engine::Screen::dpi() / 160.0f);
}

}  // namespace game
