/*
 * Holds the builders of the three cell templates and registers them under their prefab names, so
 * that World::Instantiate can make a cell from a name. A builder adds only what is alike in all
 * cells of its sort. The list that instantiates a cell then hands it its kind, item or type, and
 * the cell's own component picks the pictures that depend on that data.
 */
#include "game/browse/BrowseTemplates.h"

#include "engine/render/AssetCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/browse/EtcItemContent.h"
#include "game/browse/ItemContent.h"
#include "game/browse/KindContent.h"
#include "game/popup/ViewKit.h"
#include "game/ui/UIInfo.h"

namespace game {

namespace {

using engine::GameObject;
using engine::World;

constexpr engine::Color kCellColor{1.0f, 0.97f, 0.95f, 1};

// The cell's own picture, or a plain cream square when the picture is missing.
engine::Image* CellImage(GameObject* o, const std::string& asset) {
    auto* image = o->AddComponent<engine::Image>();
    if (auto sprite = engine::AssetCache::OptionalSprite(asset); !sprite.Empty())
        image->SetSprite(sprite);
    else
        image->SetColor(kCellColor);
    return image;
}

// The image must already be on the node, as it is looked up here to become the target graphic;
// BuildItemContent therefore calls CellImage first. Of the four sprite states only the second, the
// pressed one, is filled.
engine::Button* SwapButton(GameObject* o, const std::string& pressedAsset) {
    auto* button = o->AddComponent<engine::Button>();
    button->SetTargetGraphic(o->GetComponent<engine::Image>());
    button->SetTransition(engine::Button::Transition::SpriteSwap);
    button->SetSpriteState({{}, engine::AssetCache::OptionalSprite(pressedAsset), {}, {}});
    return button;
}

// Kind cells and item cells share this one square size, taken from the width of an item cell.
GameObject* CellRoot(World& world, GameObject* parent, const char* name) {
    GameObject* o = world.Create(name, parent);
    const float w = UIInfo::GetItemScrollChildWidth();
    o->AddComponent<engine::RectTransform>()->SetSizeDelta({w, w});
    return o;
}

// A badge of `fraction` of the cell's size in one of its corners.
engine::Image* Badge(GameObject* cell, const char* name, engine::Vec2 corner, float fraction,
                     const std::string& asset) {
    GameObject* o = kit::Node(cell, name);
    auto& rt = kit::Rect(o);
    // Scaling the leftover span, 1 - fraction, by the corner keeps the badge inside the cell and
    // flush with that corner. For corner {0, 1} and fraction 0.42, x runs from 0 to 0.42 and y
    // from 0.58 to 1.
    rt.SetAnchors({corner.x * (1 - fraction), corner.y * (1 - fraction)},
                  {corner.x * (1 - fraction) + fraction, corner.y * (1 - fraction) + fraction});
    // With no extra size and no offset the badge fills exactly the span between its anchors, so it
    // scales with the cell.
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
    auto* image = o->AddComponent<engine::Image>();
    if (!asset.empty()) image->SetSprite(engine::AssetCache::OptionalSprite(asset));
    image->SetPreserveAspect(true);
    // A tap on a badge has to reach the cell's button beneath it.
    image->SetRaycastTarget(false);
    return image;
}

GameObject* BuildKindContent(World& world, GameObject* parent) {
    GameObject* o = CellRoot(world, parent, "KindContent");
    auto* image = o->AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    // The button only reports the tap. KindContent chooses between the normal, pressed and OFF
    // icons itself, so the button must not change the picture.
    o->AddComponent<engine::Button>()->SetTransition(engine::Button::Transition::None);
    o->AddComponent<KindContent>();
    return o;
}

GameObject* BuildItemContent(World& world, GameObject* parent) {
    GameObject* o = CellRoot(world, parent, "ItemContent");
    CellImage(o, "UI/item_cell_n");
    SwapButton(o, "UI/item_cell_p");
    auto* content = o->AddComponent<ItemContent>();

    GameObject* icon = kit::Node(o, "Icon");
    kit::Fill(icon);
    auto* iconImage = icon->AddComponent<engine::Image>();
    iconImage->SetPreserveAspect(true);
    iconImage->SetRaycastTarget(false);
    // The icon and the theme badge are kept as images because their sprites are set per item in
    // ItemContent::Start. The new and advert badges are only switched on or off, so their objects
    // are enough.
    content->imageItem = iconImage;
    content->imageItemTheme = Badge(o, "Theme", {0, 0}, 0.4f, "");
    content->goNew = &Badge(o, "New", {0, 1}, 0.42f, "UI/badge_new")->gameObject();
    content->goAd = &Badge(o, "Ad", {1, 1}, 0.42f, "UI/badge_ad")->gameObject();
    return o;
}

GameObject* BuildEtcItemContent(World& world, GameObject* parent) {
    GameObject* o = CellRoot(world, parent, "EtcItemContent");
    // No picture is set yet: it depends on etcItemContentType, which the list assigns after
    // instantiation.
    auto* image = o->AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    o->AddComponent<engine::Button>()->SetTargetGraphic(image);
    o->AddComponent<EtcItemContent>();
    return o;
}

}  // namespace

void BrowseTemplates::Register() {
    // The three are registered together, so finding the first means all are there. This lets each
    // user of the templates call Register without checking.
    if (World::HasPrefab(KIND_CONTENT)) return;
    World::RegisterPrefab(KIND_CONTENT, BuildKindContent);
    World::RegisterPrefab(ITEM_CONTENT, BuildItemContent);
    World::RegisterPrefab(ETC_ITEM_CONTENT, BuildEtcItemContent);
}

}  // namespace game
