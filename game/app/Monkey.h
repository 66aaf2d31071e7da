#pragma once
// `purrlot --monkey N --seed S`: N random player events on the headless game and the virtual
// clock (taps anywhere and on live controls, drags of parts and of anything, the back key,
// typing, panel toggles, language switches, pause and resume, window resizes to tall, tablet,
// landscape and random shapes), starting from the intro screen. After every event the stored
// main cat must equal what is on screen (CheckMainCat), and after a resize the screen must be
// laid out for the new window (CheckWindowLayout); the run stops at the first mismatch or crash
// and says which seed and event it was.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

class Monkey {
  public:
    struct Result {
        bool ok = true;
        long events = 0;        // events played
        long checks = 0;        // consistency checks made on the dress-up screen
        long storeChanges = 0;  // checks that found the stored main cat changed
        long failedAt = -1;     // event number of the first mismatch or crash
        std::string message;    // what went wrong
    };

    // The engine must have the intro scene (or the dress-up scene) loaded.
    static Result Run(engine::Engine& engine, long events, std::uint32_t seed, std::ostream& log);

    // Every part object of the main cat and its background has its stored row and every stored
    // row its part object, with the same group, layer and position. Empty when they agree or
    // when the dress-up screen is not showing; else the first difference.
    static std::optional<std::string> CheckMainCat(engine::Engine& engine);
    // The same, handing back the stored rows it compared.
    static std::optional<std::string> CheckMainCat(engine::Engine& engine,
                                                   std::vector<std::string>* storedRows);
};

}  // namespace game
