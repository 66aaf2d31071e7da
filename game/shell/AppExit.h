#pragma once
// The exit sequence of the exit questions: the preferences go to disk, a second passes (the
// screen stays usable), then the platform ends the application.
#include "engine/scene/Routine.h"

namespace game {

class AppExit {
  public:
    AppExit() = delete;
    static constexpr double EXIT_DELAY_SECONDS = 1.0;
    static engine::Routine Run();
};

}  // namespace game
