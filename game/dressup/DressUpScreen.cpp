#include "game/dressup/DressUpScreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/render/AssetCache.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/bg/Bg.h"
#include "game/browse/BrowseLayout.h"
#include "game/capture/CaptureButtons.h"
#include "game/cat/Cat.h"
#include "game/cat/CatTemplates.h"
#include "game/dressup/DBManagerComponent.h"
#include "game/dressup/DressUpAds.h"
#include "game/dressup/MainCanvas.h"
#include "game/dressup/ScreenRelayout.h"
#include "game/dressup/TextSettingHook.h"
#include "game/popup/PopupArt.h"
#include "game/shell/MainSceneFrame.h"
#include "game/slots/CatSlotLayout.h"
#include "game/ui/UIInfo.h"

namespace game {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

void EnsureSortingLayers() {
    auto names = engine::SortingLayers::Names();
    if (std::find(names.begin(), names.end(), "Parts") != names.end()) return;
    names.push_back("Parts");
    engine::SortingLayers::Set(std::move(names));
}

RectTransform* Rect(GameObject* o) {
    auto* rt = o->rectTransform();
    return rt ? rt : o->AddComponent<RectTransform>();
}

// A UI object anchored in its parent: anchors, pivot, position and size in canvas units.
GameObject* Node(engine::World& w, const char* name, GameObject* parent, Vec2 anchorMin,
                 Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
    GameObject* o = w.Create(name, parent);
    auto* rt = Rect(o);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return o;
}

// A packaged picture when there is one, else a panel drawn in code in the screen's colours.
// `border` > 0 draws the picture nine-sliced with corners of that many pixels.
engine::Image* Picture(GameObject* o, const std::string& asset, const PanelLook& look,
                       float border = 0) {
    auto* image = o->AddComponent<engine::Image>();
    if (auto sprite = engine::AssetCache::OptionalSprite(asset); !sprite.Empty()) {
        image->SetSprite(sprite);
        if (border > 0) {
            image->SetType(engine::Image::Type::Sliced);
            image->SetBorder(border, border, border, border);
        }
        return image;
    }
    image->SetPicture(PopupArt::Panel(look));
    const float b = static_cast<float>(PopupArt::SliceBorder(look));
    image->SetType(engine::Image::Type::Sliced);
    image->SetBorder(b, b, b, b);
    return image;
}

PanelLook Look(Rgba top, Rgba bottom, Rgba border, int radius, int borderWidth, int bevel = 0) {
    PanelLook l;
    l.width = l.height = 2 * (radius + bevel + 4) + 8;
    l.radius = radius;
    l.top = top;
    l.bottom = bottom;
    l.border = border;
    l.borderWidth = borderWidth;
    l.bevel = bevel;
    l.bevelColor = {border.r, border.g, border.b, 255};
    return l;
}

const Rgba kCream{255, 250, 243, 255}, kCreamDark{242, 220, 200, 255};
const Rgba kPink{255, 159, 182, 255}, kPinkDark{236, 120, 150, 255};
const Rgba kBrown{120, 82, 70, 255};

constexpr float kButton = 120;  // the round buttons' pictures are 120 pixels
constexpr float kGap = 24;

struct ButtonSpec {
    const char* name;     // the object a script taps
    const char* picture;  // the packaged picture of its normal state
};

// A column of round buttons, top to bottom, hanging from `top` below the layer's top edge.
GameObject* Column(engine::World& w, const char* name, GameObject* parent, bool right, float top,
                   const std::vector<ButtonSpec>& buttons) {
    const float x = right ? -kGap : kGap;
    GameObject* col =
        Node(w, name, parent, {right ? 1.0f : 0.0f, 1}, {right ? 1.0f : 0.0f, 1},
             {right ? 1.0f : 0.0f, 1}, {x, -top}, {kButton, buttons.size() * (kButton + kGap)});
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        GameObject* b = Node(w, buttons[i].name, col, {0.5f, 1}, {0.5f, 1}, {0.5f, 1},
                             {0, -static_cast<float>(i) * (kButton + kGap)}, {kButton, kButton});
        Picture(b, buttons[i].picture,
                Look(kCream, kCreamDark, kPinkDark, static_cast<int>(kButton / 2) - 6, 5, 6));
    }
    return col;
}

}  // namespace

void DressUpScreen::Register() {
    CatTemplates::Register();
    engine::World::RegisterScene(std::string(SCENE), Build);
}

void DressUpScreen::Build(engine::World& w) {
    // The shell's frame: camera, screen root with the back-key manager and its layers.
    MainSceneParts frame = MainSceneFrame::Build(w);
    BuildOn(w, frame);
}

void DressUpScreen::BuildOn(engine::World& w, MainSceneParts& frame) {
    CatTemplates::Register();
    EnsureSortingLayers();

    auto* camera = frame.camera->GetComponent<engine::Camera>();
    camera->SetOrthographicSize(DESIGN_HEIGHT / PIXELS_PER_UNIT / 2);
    camera->SetBackgroundColor({1.0f, 0.97f, 0.93f, 1});

    // The screen root's canvas gives the metrics every other object reads: the same the intro
    // screen takes from its own canvas, again, as the window may have changed since and a run
    // that starts here has none.
    GameObject* root = frame.mainCanvas;
    auto* canvas = root->GetComponent<engine::Canvas>();
    canvas->SetSortingOrder(10);
    canvas->FitScreen(engine::Screen::width(), engine::Screen::height());
    const Vec2 canvasSize = canvas->size();
    const Vec2 reference = canvas->referenceResolution();
    UIInfo::SetCanvasMetrics(reference.x, reference.y, canvasSize.x, canvasSize.y,
                             root->transform().localScale().x);
    DBManager::Env().textCanvasScale = UIInfo::worldSpaceCanvasScale;
    root->AddComponent<DBManagerComponent>();

    GameObject* bgObject = w.Create("Bg");
    auto* bg = bgObject->AddComponent<Bg>();
    bg->goDBManager = root;

    GameObject* catObject = w.Create("Cat");
    catObject->transform().SetPosition({0, CAT_Y, 0});
    auto* cat = catObject->AddComponent<Cat>();
    cat->goDBManager = root;

    GameObject* trash = w.Create("Trash");
    auto* trashRenderer = trash->AddComponent<engine::SpriteRenderer>();
    if (auto* cache = engine::AssetCache::Current())
        trashRenderer->SetSprite(cache->LoadSprite("UI/sub_tc_n"));
    trashRenderer->SetSortingLayerName("Parts");
    trashRenderer->SetSortingOrder(100);
    trashRenderer->SetColor({1, 1, 1, 0});  // shown only while a part is dragged

    // Bottom panel: the kind strip above the item view, both sized by the shared formulas.
    const float kindH = UIInfo::GetKindScrollHeight();
    const float itemH = UIInfo::GetItemScrollHeight();
    GameObject* safe = frame.mainLayer;
    GameObject* bottom =
        Node(w, "Bottom", safe, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kindH + itemH});
    Picture(bottom, "UI/bottom_panel", Look(kCream, kCream, kCreamDark, 56, 6), 64);
    GameObject* itemView =
        Node(w, "ItemScrollView", bottom, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, itemH});
    GameObject* itemContent =
        Node(w, "ItemScrollContent", itemView, {0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, itemH});
    GameObject* kindBg = Node(w, "KindScrollViewBg", bottom, {0, 1}, {1, 1}, {0.5f, 1},
                              {0, -UIInfo::PADDING / 2.0f}, {-UIInfo::PADDING, kindH - 10});
    Picture(kindBg, "UI/list_row_n", Look(kPink, kPink, kPinkDark, 40, 4), 40);
    if (auto* image = kindBg->GetComponent<engine::Image>()) image->SetColor({1, 0.86f, 0.9f, 1});
    GameObject* kindView =
        Node(w, "KindScrollView", bottom, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kindH});
    GameObject* kindContent = Node(w, "KindScrollContent", kindView, {0, 1}, {0, 1}, {0, 1}, {0, 0},
                                   {UIInfo::canvasWidth, kindH});
    // The panel starts open, so the button offers to lower it.
    GameObject* upDown = Node(w, "ButtonUpDown", bottom, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f},
                              {0, kButton * 0.25f}, {kButton, kButton});
    Picture(upDown, "UI/btn_panel_down_n", Look(kPink, kPinkDark, kBrown, 54, 4, 6));

    // The button columns: on the right one for the open panel and one for the closed.
    const float columnsTop = 160;
    GameObject* openMenu = Column(w, "RightOpenMenu", safe, true, columnsTop,
                                  {{"ButtonSave", "UI/btn_save_n"},
                                   {"ButtonSlot", "UI/btn_load_n"},
                                   {"ButtonTrashKind", "UI/btn_clear_kind_n"},
                                   {"ButtonReset", "UI/btn_reset_n"}});
    GameObject* closeMenu = Column(w, "RightCloseMenu", safe, true, columnsTop,
                                   {{"ButtonGallery", "UI/btn_gallery_n"},
                                    {"ButtonGif", "UI/btn_gif_n"},
                                    {"ButtonShare", "UI/btn_share_n"}});
    closeMenu->SetActive(false);
    Column(w, "LeftMenu", safe, false, columnsTop,
           {{"ButtonSetting", "UI/btn_settings_n"},
            {"ButtonSecret", "UI/btn_secret_n"},
            {"ButtonMore", "UI/btn_more_n"}});

    // The save-slot layer over the item view, hidden with its layer until the slot button.
    GameObject* slots =
        Node(w, "CatSlotPanel", frame.catSlotLayer, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, itemH});
    Picture(slots, "UI/bottom_panel", Look(kCream, kCream, kCreamDark, 56, 6), 64);
    GameObject* slotCells[3];
    const char* slotNames[3] = {"CatSlotContent1", "CatSlotContent2", "CatSlotContent3"};
    for (int i = 0; i < 3; ++i) {
        const ScreenRelayout::Box box = ScreenRelayout::SlotCell(i, itemH);
        slotCells[i] = Node(w, slotNames[i], slots, {0, 1}, {0, 1}, {0, 1}, box.position, box.size);
        Picture(slotCells[i], i == 0 ? "UI/slot_cell_s" : "UI/slot_cell_n",
                Look(kCream, kCreamDark, kBrown, 24, 4), 40);
    }
    GameObject* pageField = Node(w, "CatSlotPageInputField", slots, {0.5f, 0}, {0.5f, 0}, {0.5f, 0},
                                 {0, UIInfo::PADDING}, {240, 90});
    Picture(pageField, "UI/list_row_n", Look(kCream, kCream, kBrown, 20, 4), 40);

    GameObject* flash = Node(w, "FlashOverlay", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    Picture(flash, "UI/flash", Look(kCream, kCream, kCream, 0, 0));
    flash->SetActive(false);

    auto* main = root->AddComponent<MainCanvas>();
    main->goCat = catObject;
    main->goBg = bgObject;
    main->goTrash = trash;
    main->goBottom = bottom;
    main->goKindScrollContent = kindContent;
    main->goItemScrollView = itemView;
    main->goItemScrollContent = itemContent;
    main->goCatSlotContent1 = slotCells[0];
    main->goCatSlotContent2 = slotCells[1];
    main->goCatSlotContent3 = slotCells[2];
    main->goCatSlotPageInputField = pageField;
    main->goFlashOverlay = flash;
    main->goRightOpenMenu = openMenu;
    main->goRightCloseMenu = closeMenu;
    main->mainCamera = camera;
    main->WireScreen();
    CaptureButtons::BuildOn(w, *main, frame.camera);
    CatSlotLayout::BuildOn(w, frame, *main);

    cat->goTrash = trash;
    cat->goKindScrollViewBg = kindBg;
    cat->goKindScrollView = kindView;
    cat->goButtonUpDown = upDown;

    // The browsers and the commands of dressing the cat.
    BrowseLayout::BuildOn(w, *main);
    main->WireDressing(frame);
    TextSettingHook::Install();
    // A gift from the secret button unlocks items: the grid shows them at once.
    main->onSecretGranted = [main] { main->UpdateItemScrollContent(); };

    // The can stands trashMoveY above the bottom edge of the view, at the size of the design.
    const float h = camera->orthographicSize();
    const float s = UIInfo::canvasHeight > 0 ? UIInfo::resolutionY / UIInfo::canvasHeight : 1;
    trash->transform().SetLocalScale({s, s, 1});
    trash->transform().SetPosition({0, UIInfo::trashMoveY - h, 0});

    main->WirePanel();

    // A resized window lays the screen out again.
    auto* relayout = root->AddComponent<ScreenRelayout>();
    relayout->main = main;
    relayout->kindBg = kindBg;
    relayout->kindView = kindView;
    relayout->slotPanel = slots;
    relayout->laidOutWidth = engine::Screen::width();
    relayout->laidOutHeight = engine::Screen::height();

    BuildAdvertsOn(w, frame, main);
}

}  // namespace game
