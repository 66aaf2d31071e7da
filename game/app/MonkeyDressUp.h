#pragma once
// The monkey's player on the dress-up screen: what a player does with the browsers, the texts
// and the save slots, always through the controls on screen (the kind strip and the item grid
// swiped and tapped, text parts tapped and typed into, slot buttons and their questions), so
// that the monkey's check covers every kind of item, the texts and the slots.
#include <optional>
#include <random>
#include <string>

namespace engine {
class Engine;
class ScriptDriver;
}  // namespace engine

namespace game {

class MonkeyDressUp {
  public:
    MonkeyDressUp() = delete;

    // Plays one action drawn from `rng` and says what it was. Does nothing but wait when the
    // dress-up screen is not showing.
    static std::string Play(engine::Engine& engine, engine::ScriptDriver& driver,
                            std::mt19937& rng);

    // Every text part that is not being edited shows the text its part holds. Empty when they
    // agree, else the first difference.
    static std::optional<std::string> CheckTexts(engine::Engine& engine);
};

}  // namespace game
