#pragma once
// The intro screen's layout: the title art with the opening, the more-games and exit controls,
// and the process-wide managers. Registered under the scene name "IntroScene".
#include <string_view>

namespace engine {
class World;
}

namespace game {

class IntroScreen {
  public:
    static constexpr std::string_view SCENE = "IntroScene";
    static void Register();
    static void Build(engine::World& world);
};

}  // namespace game
