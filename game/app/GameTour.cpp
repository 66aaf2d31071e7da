/*
 * Supplies the scripted first start as one constant text; its lines run in order, so each wait
 * gives the screen time to arrive before the next step names its objects.
 */
#include "game/app/GameTour.h"

namespace game {

std::string_view GameTourScript() {
    return R"(# A first start, played headless.
wait 0.3
screenshot game-1-title.png
tap IntroCanvas
wait 0.6
screenshot game-2-loading.png
wait 1.5
expect IntroCanvas/ConsentView/Panel/AgreeButton
screenshot game-3-consent.png
tap IntroCanvas/ConsentView/Panel/AgreeButton
wait 1.5
expect Cat
expect Bg/Sub
screenshot game-4-dress-up.png
back
wait 0.5
screenshot game-5-exit-question.png
tap MainCanvas/AlertView/Panel/CancelButton
wait 0.5
expect-not MainCanvas/AlertView
)";
}

}  // namespace game
