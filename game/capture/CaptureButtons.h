#pragma once
// The dress-up screen's picture controls: the share, gallery and GIF buttons of the closed
// panel's column, the flash, and the GIF recorder on the main camera.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class MainCanvas;

class CaptureButtons {
  public:
    // After the screen's layout and its wiring: `camera` is the main camera's object.
    static void BuildOn(engine::World& world, MainCanvas& main, engine::GameObject* camera);
};

}  // namespace game
