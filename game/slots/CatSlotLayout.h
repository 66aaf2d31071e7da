#pragma once
// The save-slot layer's controls on the dress-up screen: the three cells' insides (number
// badge, thumbnail, empty mark, delete button), the page field with the previous and next
// buttons, the save, load, delete-all and close buttons, and the screen's slot button.
namespace engine {
class World;
}

namespace game {

struct MainSceneParts;
class MainCanvas;

class CatSlotLayout {
  public:
    // Builds on the layer's panel, cells and page field that the screen layout made, and
    // wires everything to the screen's controller.
    static void BuildOn(engine::World& world, MainSceneParts& frame, MainCanvas& mainCanvas);
};

}  // namespace game
