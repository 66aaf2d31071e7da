#pragma once
// The monkey's check after it resized the window: the game's view took the window's height at
// the engine's widest shape (the game's 3:4), and the dress-up screen was laid out for it.
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace game {

// Empty when the screen is laid out for a window of windowW x windowH, else what is wrong.
std::optional<std::string> CheckWindowLayout(engine::Engine& engine, int windowW, int windowH);

}  // namespace game
