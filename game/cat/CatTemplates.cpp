#include "game/cat/CatTemplates.h"

#include <string>

#include "engine/input/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/cat/CatPartsComponent.h"
#include "game/cat/CatPartsPrefab.h"
#include "game/cat/Drag.h"
#include "game/cat/OverlayTextPart.h"

namespace game {

namespace {

using engine::GameObject;
using engine::World;

// Record first: the part component and the drag find it when they wake.
GameObject* BuildPart(World& world, GameObject* parent, bool withDrag) {
    GameObject* o = world.Create("Part", parent);
    o->AddComponent<CatPartsComponent>();
    o->AddComponent<engine::SpriteRenderer>();
    o->AddComponent<engine::SortingGroup>();
    o->AddComponent<CatPartsPrefab>();
    if (withDrag) o->AddComponent<Drag>();
    return o;
}

GameObject* BuildSub(World& world, GameObject* parent, int order) {
    GameObject* o = world.Create("Layer", parent);
    o->AddComponent<engine::SortingGroup>()->SetSortingOrder(order);
    return o;
}

GameObject* BuildCanvasSub(World& world, GameObject* parent) {
    GameObject* o = world.Create("Layer", parent);
    o->AddComponent<engine::RectTransform>();
    o->AddComponent<engine::Canvas>(engine::Canvas::Mode::WorldSpace);
    o->AddComponent<engine::SortingGroup>();
    return o;
}

GameObject* BuildCanvasPart(World& world, GameObject* parent) {
    GameObject* o = world.Create("Part", parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({OverlayTextPart::MAX_WIDTH, OverlayTextPart::MAX_HEIGHT});
    o->AddComponent<CatPartsComponent>();
    o->AddComponent<Drag>();
    o->AddComponent<engine::BoxCollider2D>(
        engine::Vec2{OverlayTextPart::MAX_WIDTH, OverlayTextPart::MAX_HEIGHT});
    auto* part = o->AddComponent<OverlayTextPart>();
    GameObject* label = world.Create("Text", o);
    label->AddComponent<engine::RectTransform>()->Stretch();
    auto* text = label->AddComponent<engine::Text>();
    text->SetAlignment(engine::Alignment::MiddleCenter);
    text->SetRaycastTarget(false);
    part->text = text;
    return o;
}

}  // namespace

void CatTemplates::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    World::RegisterPrefab(std::string(PARTS),
                          [](World& w, GameObject* p) { return BuildPart(w, p, true); });
    World::RegisterPrefab(std::string(BG_PARTS),
                          [](World& w, GameObject* p) { return BuildPart(w, p, false); });
    World::RegisterPrefab(std::string(SUB),
                          [](World& w, GameObject* p) { return BuildSub(w, p, 0); });
    World::RegisterPrefab(std::string(BG_SUB),
                          [](World& w, GameObject* p) { return BuildSub(w, p, BG_SORTING_ORDER); });
    World::RegisterPrefab(std::string(CANVAS_SUB), BuildCanvasSub);
    World::RegisterPrefab(std::string(CANVAS_PARTS), BuildCanvasPart);
}

}  // namespace game
