#pragma once
// Registers the shell's scenes: the intro screen (the first scene of a run) and, when the
// dress-up screen's layout is not registered, the dress-up frame in its place.
#include <string_view>

namespace game {

class ShellScenes {
  public:
    static constexpr std::string_view FIRST_SCENE = "IntroScene";
    static void Register();
};

}  // namespace game
