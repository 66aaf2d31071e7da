/*
 * Requests the end of the program by pushing a quit event to SDL, and records the request unless
 * SDL reports an error.
 */
#include "platform/QuitHelper.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace platform {

bool DesktopQuitHelper::Exit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    event.quit.timestamp = SDL_GetTicks();
    if (SDL_PushEvent(&event) < 0) {
        engine::log::Errorf("quit request failed: {}", SDL_GetError());
        return false;
    }
    requested_ = true;
    engine::log::Info("quit requested");
    return true;
}

}  // namespace platform
