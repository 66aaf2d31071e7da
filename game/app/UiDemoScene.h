#pragma once
// The UI demo: a popup that grows in, a button, a scroll view with a grid of 30 cells, an input
// field, labels in the seven languages of the game and a looping tune. Registered as "UiDemo".
#include <string_view>

#include "engine/scene/World.h"

namespace game {

inline constexpr const char* kUiDemoScene = "UiDemo";

void RegisterUiDemoScene();
// Player actions that show the demo off headless (taps, typing, a scroll, screenshots).
std::string_view UiDemoScript();
void BuildUiDemo(engine::World& world);

}  // namespace game
