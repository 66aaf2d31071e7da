#pragma once
// The two browsers in the bottom panel's frame: the kind strip scrolls sideways, the item grid
// up and down, both clipped to their views; the empty notice sits over the grid.
namespace engine {
class World;
}

namespace game {

class MainCanvas;

class BrowseLayout {
  public:
    BrowseLayout() = delete;
    // Uses the lists and views the screen controller was given; runs before any object starts.
    static void BuildOn(engine::World& world, MainCanvas& mainCanvas);
};

}  // namespace game
