#pragma once
// The dress-up screen's adverts and secret gift: the advert manager, the banner shifters, the
// secret button's progress, the start-of-screen step and the desktop test advert layer.

namespace engine {
class World;
}

namespace game {

struct MainSceneParts;
class MainCanvas;

void BuildAdvertsOn(engine::World& world, MainSceneParts& frame, MainCanvas* main);

}  // namespace game
