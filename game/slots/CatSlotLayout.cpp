/*
 * Fills the save-slot layer with its controls and connects them to the screen's controller.
 * BuildOn registers the thumbnail template, builds the three cells, then the page field with its
 * arrows, the menu column and the button that opens the layer. The helpers at the top make nodes,
 * pictures and round buttons, and BuildCell joins them into a cell. Callbacks hold weak handles,
 * so a tap that comes after its target is gone does nothing. The controller's own slot set-up runs
 * last, when the cells are connected.
 */
#include "game/slots/CatSlotLayout.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/AssetCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/dressup/MainCanvas.h"
#include "game/popup/ViewKit.h"
#include "game/shell/MainSceneFrame.h"
#include "game/slots/CatSlot.h"
#include "game/slots/CatSlotCat.h"
#include "game/ui/UIInfo.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kButton = 120;  // the round buttons' pictures are 120 pixels
constexpr float kSmallButton = 84;
constexpr float kGap = 24;
constexpr float kInset = 12;  // between a cell's edge and its thumbnail

// A control's action on the screen's controller, which may be gone when the tap comes.
template <typename F>
std::function<void()> On(MainCanvas& main, F action) {
    // The action is copied into the callback, since the callback outlives this call.
    return [weak = engine::Weak<MainCanvas>(&main), action] {
        if (MainCanvas* m = weak.Get()) action(*m);
    };
}

GameObject* Node(GameObject* parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 position,
                 Vec2 size) {
    GameObject* o = kit::Node(parent, name);
    auto& rt = kit::Rect(o);
    // Both anchors sit on one point, so the node does not stretch with its parent and the given
    // size is its real size.
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return o;
}

engine::Image* Picture(GameObject* o, const std::string& asset) {
    // The asset is optional: without it the node gets the kit's round button look, so the control
    // can still be seen and pressed.
    if (auto sprite = engine::AssetCache::OptionalSprite(asset); !sprite.Empty()) {
        auto* image = o->AddComponent<engine::Image>();
        image->SetSprite(sprite);
        return image;
    }
    return kit::PanelImage(o, kit::ButtonLook(kit::ButtonStyle::Round, false));
}

// A round button of one of the shared pictures ("UI/btn_<name>_n" and "_p").
engine::Button* RoundButton(GameObject* o, const std::string& picture,
                            std::function<void()> onClick) {
    auto* image = Picture(o, "UI/btn_" + picture + "_n");
    auto* button = o->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    // Without a pressed picture the button falls back to a tint, so a press still shows.
    if (auto pressed = engine::AssetCache::OptionalSprite("UI/btn_" + picture + "_p");
        !pressed.Empty()) {
        button->SetTransition(engine::Button::Transition::SpriteSwap);
        engine::Button::SpriteState s;
        s.pressed = pressed;
        button->SetSpriteState(s);
    } else {
        button->SetTransition(engine::Button::Transition::ColorTint);
    }
    button->AddListener(std::move(onClick));
    return button;
}

// The inside of one cell: the thumbnail under a mask, the empty mark, the number badge and
// the delete button, drawn in that order.
CatSlot* BuildCell(GameObject* cell, int position, GameObject* root, MainCanvas& main) {
    auto* slot = cell->AddComponent<CatSlot>();
    slot->goMainCanvas = root;
    slot->position = position;
    slot->dbManager = main.dbManager;
    slot->goCatSlotBg = cell;
    slot->slotBgN = engine::AssetCache::OptionalSprite("UI/slot_cell_n");
    slot->slotBgS = engine::AssetCache::OptionalSprite("UI/slot_cell_s");
    slot->numberBgN = slot->numberBgS = engine::AssetCache::OptionalSprite("UI/slot_badge");

    GameObject* thumb = kit::Node(cell, "CatSlotCat");
    kit::Fill(thumb, kInset, kInset, kInset, kInset);
    thumb->AddComponent<engine::RectMask>();
    auto* drawer = thumb->AddComponent<CatSlotCat>();
    // The drawer and the cell point at each other: the drawer reads the slot number from the cell
    // when it loads, and the cell asks the drawer whether the slot is empty. Without either of the
    // drawer's two pointers LoadCat reports an empty slot.
    drawer->dbManager = main.dbManager;
    drawer->catSlot = slot;
    slot->goCatSlotCat = thumb;
    slot->catSlotCat = drawer;
    slot->rtCatSlotCat = thumb->rectTransform();

    GameObject* empty = Node(cell, "CatSlotEmpty", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {160, 160});
    // The mark lies over the middle of the cell, so it lets taps through to the cell's own button.
    Picture(empty, "UI/slot_empty")->SetRaycastTarget(false);
    slot->goCatSlotEmpty = empty;

    // Anchor and pivot are both the top left corner, so the offset of -6 and 6 lets the badge
    // stick out of the cell by 6 pixels to the left and above. The delete button does the same at
    // the top right.
    GameObject* badge = Node(cell, "CatSlotNumber", {0, 1}, {0, 1}, {-6, 6}, {88, 88});
    auto* badgeImage = Picture(badge, "UI/slot_badge");
    badgeImage->SetRaycastTarget(false);
    slot->goCatSlotNumber = badge;
    slot->textCatSlotNumber = kit::Label(badge, "Text", "", 34, kit::colors::White, true);
    kit::FitOneLine(slot->textCatSlotNumber, 34, 16);

    GameObject* del =
        Node(cell, "ButtonSlotDelete", {1, 1}, {1, 1}, {6, 6}, {kSmallButton, kSmallButton});
    engine::Weak<CatSlot> weak(slot);
    RoundButton(del, "delete", [weak] {
        if (CatSlot* s = weak.Get()) s->DeleteCatSlot();
    });

    // The cell itself selects its slot.
    auto* select = cell->AddComponent<engine::Button>();
    // The button changes nothing by itself, because SetSelect owns the cell's look and a
    // transition would compete with it.
    select->SetTransition(engine::Button::Transition::None);
    select->AddListener(On(main, [cell](MainCanvas& m) { m.SelectCatSlot(cell); }));
    return slot;
}

}  // namespace

void CatSlotLayout::BuildOn(engine::World& w, MainSceneParts& frame, MainCanvas& main) {
    (void)w;
    // This comes before any cell is built, since loading a thumbnail creates its parts from this
    // template by name.
    CatSlotCat::RegisterPrefab();
    GameObject* layer = frame.catSlotLayer;
    GameObject* panel = layer ? layer->FindChild("CatSlotPanel") : nullptr;
    // The check stands before the first change to the controller, so without a panel its layer and
    // slot pointers stay as they were.
    if (!panel) {
        engine::log::Error("The dress-up screen has no save-slot panel: saving is not offered");
        return;
    }
    main.goMainLayer = frame.mainLayer;
    main.goCatSlotLayer = layer;

    GameObject* cells[3] = {main.goCatSlotContent1, main.goCatSlotContent2, main.goCatSlotContent3};
    CatSlot** slots[3] = {&main.catSlot1, &main.catSlot2, &main.catSlot3};
    // A cell the layout did not make leaves its slot pointer untouched. Positions count from 1, so
    // index 0 becomes position 1.
    for (int i = 0; i < 3; ++i)
        if (cells[i]) *slots[i] = BuildCell(cells[i], i + 1, frame.mainCanvas, main);

    // The page field: digits only, at most three, read when the edit ends. The cut comes after
    // the filter, so a pasted "4a27" keeps "427".
    if (GameObject* fieldObject = main.goCatSlotPageInputField) {
        auto* text = kit::Label(fieldObject, "Text", "1", 52, kit::colors::Ink, true);
        auto* field = fieldObject->AddComponent<engine::InputField>();
        field->SetTextComponent(text);
        engine::Weak<engine::InputField> weak(field);
        field->AddValueChangedListener([weak](const std::string& typed) {
            engine::InputField* f = weak.Get();
            const std::string kept = MainCanvas::CatSlotPageFieldText(typed);
            // Text is written back only when the filter changed it, and without notifying, so the
            // correction does not call this listener again.
            if (f && kept != typed) f->SetTextWithoutNotify(kept);
        });
        field->AddEndEditListener(
            [weakMain = engine::Weak<MainCanvas>(&main)](const std::string& typed) {
                if (MainCanvas* m = weakMain.Get()) m->InputCatSlotPage(typed);
            });

        const auto& rt = kit::Rect(fieldObject);
        // Distance from the panel's middle to an arrow's centre: half the field, the gap and half
        // a button. A field 200 wide gives 100 + 24 + 42 = 166, used as -166 for the left arrow
        // and 166 for the right.
        const float beside = rt.sizeDelta().x / 2 + kGap + kSmallButton / 2;
        // Half the height is added to the field's position, which is its middle when that position
        // marks its bottom edge. At 20 with a height of 80, the arrows are centred at 60.
        const float y = rt.anchoredPosition().y + rt.sizeDelta().y / 2;
        RoundButton(Node(panel, "ButtonSlotPrev", {0.5f, 0}, {0.5f, 0.5f}, {-beside, y},
                         {kSmallButton, kSmallButton}),
                    "page_left", On(main, [](MainCanvas& m) { m.PrevCatSlotPage(); }));
        RoundButton(Node(panel, "ButtonSlotNext", {0.5f, 0}, {0.5f, 0.5f}, {beside, y},
                         {kSmallButton, kSmallButton}),
                    "page_right", On(main, [](MainCanvas& m) { m.NextCatSlotPage(); }));
    }

    // The layer's own column where the main layer has its right one.
    struct Spec {
        const char* name;
        const char* picture;
        void (MainCanvas::*action)();
    };
    // The rows run from top to bottom of the column. A new row also needs the two counts of 4
    // below raised.
    const Spec column[] = {
        {"ButtonSlotClose", "close", &MainCanvas::CloseCatSlotLayer},
        {"ButtonSlotSave", "save", &MainCanvas::ShowAlertViewSaveCatSlot},
        {"ButtonSlotLoad", "load", &MainCanvas::LoadCatSlot},
        {"ButtonSlotDeleteAll", "delete_all", &MainCanvas::ShowAlertViewDeleteAllCatSlot}};
    GameObject* menu =
        Node(layer, "CatSlotMenu", {1, 1}, {1, 1}, {-kGap, -160}, {kButton, 4 * (kButton + kGap)});
    // Each button hangs from the menu's top, one step of 120 + 24 = 144 below the one before: 0,
    // -144, -288 and -432. The menu's height is four such steps, 576.
    for (int i = 0; i < 4; ++i) {
        // The method pointer is copied out because the table ends with this function while the
        // callback lives on.
        const auto action = column[i].action;
        RoundButton(Node(menu, column[i].name, {0.5f, 1}, {0.5f, 1},
                         {0, -static_cast<float>(i) * (kButton + kGap)}, {kButton, kButton}),
                    column[i].picture, On(main, [action](MainCanvas& m) { (m.*action)(); }));
    }

    // The screen's slot button opens the layer.
    if (GameObject* open =
            frame.mainLayer ? frame.mainLayer->FindChild("RightOpenMenu/ButtonSlot") : nullptr) {
        // A button already on the object is kept with its look and only gains the listener;
        // otherwise one is made that tints the object's image.
        auto* button = open->GetComponent<engine::Button>();
        if (!button) {
            button = open->AddComponent<engine::Button>();
            button->SetTargetGraphic(open->GetComponent<engine::Image>());
            button->SetTransition(engine::Button::Transition::ColorTint);
        }
        button->AddListener(On(main, [](MainCanvas& m) { m.OpenCatSlotLayer(); }));
    }

    // Comes last, so the controller finds its cells, layers and page field already connected.
    main.InitCatSlots();
}

}  // namespace game
