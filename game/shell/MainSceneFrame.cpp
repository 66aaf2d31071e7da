/*
 * Builds the bare dress-up scene and then lets other layouts add to it. Extensions must be added
 * before the scene is built; they run in each Build after the layers and the back-key manager are
 * wired, and share one MainSceneParts.
 */
#include "game/shell/MainSceneFrame.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/popup/ViewKit.h"
#include "game/shell/IntroCanvas.h"
#include "game/shell/KeyManager.h"
#include "game/ui/SafeArea.h"

namespace game {

// A local static is created on first use, so extensions can be added even during static
// initialization.
std::vector<MainSceneFrame::Extension>& MainSceneFrame::Extensions() {
    static std::vector<Extension> list;
    return list;
}

void MainSceneFrame::AddExtension(Extension extension) {
    Extensions().push_back(std::move(extension));
}

void MainSceneFrame::RegisterIfMissing() {
    if (engine::World::HasScene(SCENE)) return;
    // The lambda drops the parts that Build returns, which a scene builder has no use for.
    engine::World::RegisterScene(std::string(SCENE), [](engine::World& w) { Build(w); });
}

MainSceneParts MainSceneFrame::Build(engine::World& world) {
    MainSceneParts p;
    p.camera = world.Create("Main Camera");
    p.camera->SetTag("MainCamera");
    auto* camera = p.camera->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(9.6f);
    camera->SetBackgroundColor({1.0f, 0.95f, 0.90f, 1});

    world.Create("MainScene")->AddComponent<MainScene>();

    p.mainCanvas = world.Create("MainCanvas");
    p.mainCanvas->AddComponent<engine::RectTransform>();
    p.mainCanvas->AddComponent<engine::Canvas>();

    engine::GameObject* safe = kit::Node(p.mainCanvas, "SafeArea");
    kit::Fill(safe);
    safe->AddComponent<SafeArea>();
    p.mainLayer = kit::Node(safe, "MainLayer");
    kit::Fill(p.mainLayer);
    p.catSlotLayer = kit::Node(safe, "CatSlotLayer");
    kit::Fill(p.catSlotLayer);
    // This layer and the more menu start inactive because KeyManager::CloseUI tests activeSelf: on
    // a fresh scene the back key then goes straight to the exit question.
    p.catSlotLayer->SetActive(false);
    p.popupMore = kit::Node(safe, "PopupMore");
    kit::Fill(p.popupMore);
    p.popupMore->SetActive(false);

    p.keyManager = p.mainCanvas->AddComponent<KeyManager>();
    p.keyManager->mainCanvas = p.mainCanvas;
    p.keyManager->mainLayer = p.mainLayer;
    p.keyManager->catSlotLayer = p.catSlotLayer;
    p.keyManager->popupMore = p.popupMore;

    // The parts go by reference, so an extension's changes reach later extensions and the caller.
    for (auto& extend : Extensions()) extend(world, p);
    return p;
}

}  // namespace game
