#pragma once
// The exit sequence of the exit questions: the preferences go to disk, a second passes (the
// screen stays usable), then the platform ends the application.
#include <functional>
#include <string>

#include "engine/scene/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class AppExit {
  public:
    AppExit() = delete;
    static constexpr double EXIT_DELAY_SECONDS = 1.0;
    static engine::Routine Run();
    // The exit question: the localized message of `messageKey` with Cancel (nothing happens)
    // and Ok (`onOk`, which starts the exit).
    static void Ask(engine::GameObject* parent, const std::string& messageKey,
                    std::function<void()> onOk);
};

}  // namespace game
