#include "game/shell/AppExit.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "platform/Services.h"

namespace game {

engine::Routine AppExit::Run() {
    if (!engine::Preferences::Instance().Save()) {
        engine::log::Error("AppExit: the settings could not be written before leaving");
    }
    co_await engine::WaitForSeconds(EXIT_DELAY_SECONDS);
    platform::Services::Get().Quit().Exit();
}

}  // namespace game
