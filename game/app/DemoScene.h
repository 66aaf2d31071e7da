#pragma once
// A small scene drawn from pictures generated here (no files needed): a background, a cat made of
// layered parts in sorting groups, parts that can be dragged, a nodding head. The program shows
// it until the game's own scenes exist, and the built-in headless script plays it.
#include <string_view>

namespace game::demo {

inline constexpr std::string_view kSceneName = "Demo";

// Registers the scene "Demo" with the engine.
void Register();

// The actions `purrlot --headless` plays when no --script is given.
std::string_view BuiltInScript();

}  // namespace game::demo
