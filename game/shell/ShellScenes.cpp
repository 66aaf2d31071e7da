/*
 * Forwards registration to the two scene classes; no condition is tested here.
 */
#include "game/shell/ShellScenes.h"

#include "game/shell/IntroScreen.h"
#include "game/shell/MainSceneFrame.h"

namespace game {

void ShellScenes::Register() {
    IntroScreen::Register();
    MainSceneFrame::RegisterIfMissing();
}

}  // namespace game
