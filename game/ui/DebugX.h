#pragma once
// Forwards diagnostic lines to the engine's log.
#include <string_view>

#include "engine/core/Log.h"

namespace game {

class DebugX {
  public:
    DebugX() = delete;
    static void Log(std::string_view msg) { engine::log::Info(msg); }
    static void LogError(std::string_view msg) { engine::log::Error(msg); }
};

}  // namespace game
