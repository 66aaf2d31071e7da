/*
 * Registers a builder with the world for each template path. A builder creates its objects under
 * the given parent and returns the root. Part builders add an empty record, which has to be filled
 * before the part's Start reads it. The text part is a small tree whose pieces are linked by plain
 * pointers, so its part component and TestInput work on the same field and background.
 */
#include "game/cat/CatTemplates.h"

#include <string>

#include "engine/input/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/cat/CanvasCatPartsPrefab.h"
#include "game/cat/CatPartsComponent.h"
#include "game/cat/CatPartsPrefab.h"
#include "game/cat/Drag.h"
#include "game/cat/TestInput.h"
#include "game/popup/PopupArt.h"

namespace game {

namespace {

using engine::GameObject;
using engine::World;

// Room between a text and the edge of its field.
constexpr float kFieldMarginX = 28, kFieldMarginY = 10;

// The field behind a text being typed: a white rounded card, tinted grey behind white text.
PanelLook FieldLook() {
    // The picture is small because it is drawn sliced: 96 less two corners of 28 leaves 40 in the
    // middle to stretch.
    PanelLook l;
    l.width = l.height = 96;
    l.radius = 28;
    l.top = l.bottom = {255, 255, 255, 255};
    l.border = {230, 214, 206, 255};
    l.borderWidth = 3;
    return l;
}

// Record first: the part component and the drag find it when they wake.
GameObject* BuildPart(World& world, GameObject* parent, bool withDrag) {
    GameObject* o = world.Create("Part", parent);
    o->AddComponent<CatPartsComponent>();
    // CatPartsPrefab's Start looks for these two components and adds them only when they are
    // missing. The collider is left to Start, which knows the picture and whether the part is
    // fixed.
    o->AddComponent<engine::SpriteRenderer>();
    o->AddComponent<engine::SortingGroup>();
    o->AddComponent<CatPartsPrefab>();
    if (withDrag) o->AddComponent<Drag>();
    return o;
}

// Ordinary layers pass 0 and the background passes BG_SORTING_ORDER, which is how it comes to lie
// behind them.
GameObject* BuildSub(World& world, GameObject* parent, int order) {
    GameObject* o = world.Create("Layer", parent);
    o->AddComponent<engine::SortingGroup>()->SetSortingOrder(order);
    return o;
}

GameObject* BuildCanvasSub(World& world, GameObject* parent) {
    GameObject* o = world.Create("Layer", parent);
    o->AddComponent<engine::RectTransform>();
    // World space lets the text layer sit in the scene with the picture layers instead of over the
    // whole screen.
    o->AddComponent<engine::Canvas>(engine::Canvas::Mode::WorldSpace);
    o->AddComponent<engine::SortingGroup>();
    return o;
}

// A text part: the part's box (layout group, collider, drag) over its field (background and
// text). At rest nothing of it catches a touch but the collider, so the part drags like any
// other; while it is being typed in, the field's background takes the touches (caret,
// selection) and a touch anywhere else ends the edit.
GameObject* BuildCanvasPart(World& world, GameObject* parent) {
    constexpr float maxW = CanvasCatPartsPrefab::MAX_WIDTH, maxH = CanvasCatPartsPrefab::MAX_HEIGHT;
    GameObject* o = world.Create("Part", parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({maxW, maxH});
    o->AddComponent<CatPartsComponent>();
    o->AddComponent<Drag>();
    // The collider has the same size as the rectangle set above, so the touch area and the box
    // start out equal.
    o->AddComponent<engine::BoxCollider2D>(engine::Vec2{maxW, maxH});
    auto* vlg = o->AddComponent<engine::VerticalLayoutGroup>();
    // The group sizes its child from the child's layout element, so the field's size is changed
    // through preferredWidth and preferredHeight, not on its rectangle.
    vlg->childControlWidth = vlg->childControlHeight = true;
    vlg->childAlignment = engine::Alignment::MiddleCenter;
    auto* part = o->AddComponent<CanvasCatPartsPrefab>();
    auto* input = o->AddComponent<TestInput>();

    GameObject* fieldGo = world.Create("InputField", o);
    auto* fieldRt = fieldGo->AddComponent<engine::RectTransform>();
    fieldRt->Stretch();
    auto* background = fieldGo->AddComponent<engine::Image>();
    background->SetPicture(PopupArt::Panel(FieldLook()));
    background->SetType(engine::Image::Type::Sliced);
    // The border has to come from the same look as the picture, or the slices would cut through
    // the rounded corners.
    const float b = static_cast<float>(PopupArt::SliceBorder(FieldLook()));
    background->SetBorder(b, b, b, b);
    // Off at rest, as is the field's interaction below, so that touches reach the collider and
    // drag the part.
    background->SetEnabled(false);
    auto* element = fieldGo->AddComponent<engine::LayoutElement>();
    element->preferredWidth = maxW;
    element->preferredHeight = maxH;
    auto* field = fieldGo->AddComponent<engine::InputField>();
    field->SetCharacterLimit(CanvasCatPartsPrefab::CHARACTER_LIMIT);
    field->SetLineType(engine::InputField::LineType::SingleLine);
    field->SetInteractable(false);

    GameObject* label = world.Create("Text", fieldGo);
    auto* labelRt = label->AddComponent<engine::RectTransform>();
    // The label is anchored to the field's corners and inset by the margins, so it follows the
    // field's size, 56 narrower and 20 lower.
    labelRt->SetAnchors({0, 0}, {1, 1});
    labelRt->SetOffsetMin({kFieldMarginX, kFieldMarginY});
    labelRt->SetOffsetMax({-kFieldMarginX, -kFieldMarginY});
    auto* text = label->AddComponent<engine::Text>();
    text->SetAlignment(engine::Alignment::MiddleCenter);
    text->SetWrap(true);
    // The text lies over the background and would otherwise take the touches meant for the field.
    text->SetRaycastTarget(false);
    field->SetTextComponent(text);

    // The part gets the layout element as well, since that is what sets the field's size.
    part->goInputField = fieldGo;
    part->inputField = field;
    part->textInputField = text;
    part->imageInputField = background;
    part->fieldSize = element;
    // TestInput shares the field and background with the part, and holds the part itself too.
    input->goInputField = fieldGo;
    input->text = field;
    input->imageInputField = background;
    input->canvasCatPartsPrefab = part;
    return o;
}

}  // namespace

void CatTemplates::Register() {
    // The flag lasts for the whole process, so callers may register before each use without
    // repeating the work.
    static bool done = false;
    if (done) return;
    done = true;
    // Picture and background parts share one builder and differ only in the drag, so a background
    // part cannot be dragged.
    World::RegisterPrefab(std::string(PARTS),
                          [](World& w, GameObject* p) { return BuildPart(w, p, true); });
    World::RegisterPrefab(std::string(BG_PARTS),
                          [](World& w, GameObject* p) { return BuildPart(w, p, false); });
    World::RegisterPrefab(std::string(SUB),
                          [](World& w, GameObject* p) { return BuildSub(w, p, 0); });
    World::RegisterPrefab(std::string(BG_SUB),
                          [](World& w, GameObject* p) { return BuildSub(w, p, BG_SORTING_ORDER); });
    // These two builders already take just a world and a parent, so they need no lambda.
    World::RegisterPrefab(std::string(CANVAS_SUB), BuildCanvasSub);
    World::RegisterPrefab(std::string(CANVAS_PARTS), BuildCanvasPart);
}

}  // namespace game
