#pragma once
// The engine the game tests play on: SDL's headless renderer, the virtual clock, and frames as
// fast as they can be made.
#include <memory>

#include "engine/app/Engine.h"

namespace testsupport {

inline std::unique_ptr<engine::Engine> HeadlessEngine(int width, int height, float maxAspect = 0) {
    engine::EngineConfig config;
    config.width = width;
    config.height = height;
    config.maxAspect = maxAspect;
    config.headless = true;
    config.virtualClock = true;
    config.targetFps = 0;
    return std::make_unique<engine::Engine>(std::move(config));
}

}  // namespace testsupport
