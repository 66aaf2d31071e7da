#pragma once
// The dress-up screen's layout, "MainScene": camera, background, cat, trash can and the screen
// canvas with the bottom panel's frame, the button columns, the save-slot layer and the flash.
#include <string_view>

namespace engine {
class World;
}

namespace game {

struct MainSceneParts;

class DressUpScreen {
  public:
    static constexpr std::string_view SCENE = "MainScene";
    // Design height in pixels and pixels per world unit of the main camera.
    static constexpr float DESIGN_HEIGHT = 1920;
    static constexpr float PIXELS_PER_UNIT = 100;
    // Where the layout puts the cat: the top edge of the view (its rows are offsets from it).
    static constexpr float CAT_Y = DESIGN_HEIGHT / PIXELS_PER_UNIT / 2;
    // The game is portrait: the widest shape it lays out is a tablet's 3:4 (width over height).
    // A wider window shows it at that shape, centred, between bars.
    static constexpr float WIDEST_ASPECT = 3.0f / 4.0f;

    // Registers the scene under SCENE (and the templates it uses).
    static void Register();
    static void Build(engine::World& world);
    // The screen's own objects on the shell's frame of the dress-up screen.
    static void BuildOn(engine::World& world, MainSceneParts& frame);
};

}  // namespace game
