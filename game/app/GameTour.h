#pragma once
// The first part of the built-in headless demo: the game's real start-up as a new player meets
// it (title, opening skipped by a tap, loading, consent form, dress-up screen, the exit question
// and its cancel), played through the same taps and keys a player uses.
#include <string_view>

namespace game {

std::string_view GameTourScript();

}  // namespace game
