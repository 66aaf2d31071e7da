#pragma once
// The frame of the dress-up screen that the shell needs: camera, screen canvas, the root with
// the back-key manager and the layers its rules name. The dress-up screen's own layout builds
// on the same frame; when no fuller "MainScene" is registered this one stands in, so the whole
// start-up can be played.
#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace game {

class KeyManager;

struct MainSceneParts {
    engine::GameObject* camera = nullptr;
    engine::GameObject* mainCanvas = nullptr;  // the screen root, parent of the exit question
    engine::GameObject* mainLayer = nullptr;
    engine::GameObject* catSlotLayer = nullptr;
    engine::GameObject* popupMore = nullptr;
    KeyManager* keyManager = nullptr;
};

class MainSceneFrame {
  public:
    static constexpr std::string_view SCENE = "MainScene";
    // Builds the frame into the world and wires the back-key manager to its layers.
    static MainSceneParts Build(engine::World& world);
    // Steps that run after the frame is built, in the order added (other screens' layouts).
    using Extension = std::function<void(engine::World&, MainSceneParts&)>;
    static void AddExtension(Extension extension);
    // Registers the frame as "MainScene" unless a scene of that name exists already.
    static void RegisterIfMissing();

  private:
    static std::vector<Extension>& Extensions();
};

}  // namespace game
