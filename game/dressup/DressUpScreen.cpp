#include "game/dressup/DressUpScreen.h"

#include <algorithm>
#include <filesystem>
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
#include "game/cat/Cat.h"
#include "game/cat/CatTemplates.h"
#include "game/dressup/DBManagerComponent.h"
#include "game/dressup/MainCanvas.h"
#include "game/popup/PopupArt.h"
#include "game/shell/MainSceneFrame.h"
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

// Optional pictures are looked for quietly: the screen has a drawn look for each.
engine::Sprite PackagedPicture(const char* asset) {
    auto* cache = engine::AssetCache::Current();
    if (!cache) return {};
    const auto path = cache->PicturePath(asset);
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return {};
    return cache->LoadSprite(asset);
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
engine::Image* Picture(GameObject* o, const char* asset, const PanelLook& look, float border) {
    auto* image = o->AddComponent<engine::Image>();
    if (auto sprite = PackagedPicture(asset); !sprite.Empty()) {
        image->SetSprite(sprite);
        return image;
    }
    image->SetPicture(PopupArt::Panel(look));
    const float b = static_cast<float>(PopupArt::SliceBorder(look));
    image->SetType(engine::Image::Type::Sliced);
    image->SetBorder(b, b, b, b, border);
    return image;
}

// A flat frame: a packaged picture when there is one, else a plain colour.
engine::Image* Frame(GameObject* o, const char* asset, engine::Color color) {
    auto* image = o->AddComponent<engine::Image>();
    if (auto sprite = PackagedPicture(asset); !sprite.Empty())
        image->SetSprite(sprite);
    else
        image->SetColor(color);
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

const Rgba kCream{255, 247, 236, 255}, kCreamDark{246, 230, 210, 255};
const Rgba kPink{255, 159, 182, 255}, kPinkDark{236, 120, 150, 255};
const Rgba kBrown{120, 82, 70, 255};

// A round button of a column: a glossy disc with the control's name on the object.
GameObject* ColumnButton(engine::World& w, const char* name, GameObject* column, int index,
                         float size) {
    GameObject* b = Node(w, name, column, {0.5f, 1}, {0.5f, 1}, {0.5f, 1},
                         {0, -index * (size + 24)}, {size, size});
    Picture(b, (std::string("UI/") + name).c_str(),
            Look(kCream, kCreamDark, kPinkDark, static_cast<int>(size / 2) - 6, 5, 6), 1);
    return b;
}

GameObject* Column(engine::World& w, const char* name, GameObject* parent, float top,
                   const std::vector<const char*>& buttons) {
    const float size = 132;
    GameObject* col = Node(w, name, parent, {1, 1}, {1, 1}, {1, 1}, {-24, -top},
                           {size, buttons.size() * (size + 24)});
    for (std::size_t i = 0; i < buttons.size(); ++i)
        ColumnButton(w, buttons[i], col, static_cast<int>(i), size);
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
    GameObject* itemView =
        Node(w, "ItemScrollView", bottom, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, itemH});
    Frame(itemView, "UI/bottom_item_bg", {1.0f, 0.97f, 0.925f, 1});
    GameObject* itemContent =
        Node(w, "ItemScrollContent", itemView, {0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, itemH});
    GameObject* kindBg =
        Node(w, "KindScrollViewBg", bottom, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kindH});
    Frame(kindBg, "UI/bottom_kind_bg", {1.0f, 0.80f, 0.84f, 1});
    GameObject* kindView =
        Node(w, "KindScrollView", bottom, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kindH});
    GameObject* kindContent = Node(w, "KindScrollContent", kindView, {0, 1}, {0, 1}, {0, 1}, {0, 0},
                                   {UIInfo::canvasWidth, kindH});
    GameObject* upDown =
        Node(w, "ButtonUpDown", bottom, {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 0}, {220, 84});
    Picture(upDown, "UI/btn_updown", Look(kPink, kPinkDark, kBrown, 30, 4, 6), 1);

    // The right-hand columns: one for the open panel, one for the closed.
    const float columnsTop = 200;
    GameObject* openMenu = Column(w, "RightOpenMenu", safe, columnsTop,
                                  {"ButtonSave", "ButtonSlot", "ButtonTrashKind", "ButtonReset"});
    GameObject* closeMenu =
        Column(w, "RightCloseMenu", safe, columnsTop, {"ButtonCamera", "ButtonGif", "ButtonShare"});
    closeMenu->SetActive(false);
    GameObject* leftMenu =
        Column(w, "LeftMenu", safe, columnsTop, {"ButtonSetting", "ButtonSecret"});
    if (auto* rt = leftMenu->rectTransform()) {
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetPivot({0, 1});
        rt->SetAnchoredPosition({24, -columnsTop});
    }

    // The save-slot layer over the item view, hidden until the slot button opens it.
    GameObject* slots =
        Node(w, "CatSlotPanel", frame.catSlotLayer, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, itemH});
    Frame(slots, "UI/slot_layer_bg", {0.80f, 0.94f, 0.89f, 1});
    GameObject* slotCells[3];
    const char* slotNames[3] = {"CatSlotContent1", "CatSlotContent2", "CatSlotContent3"};
    const float cellW = (UIInfo::canvasWidth - 4 * UIInfo::PADDING) / 3;
    for (int i = 0; i < 3; ++i) {
        slotCells[i] = Node(w, slotNames[i], slots, {0, 1}, {0, 1}, {0, 1},
                            {UIInfo::PADDING + i * (cellW + UIInfo::PADDING), -UIInfo::PADDING},
                            {cellW, itemH - 140});
        Picture(slotCells[i], "UI/slot_cell", Look(kCream, kCreamDark, kBrown, 24, 4), 1);
    }
    GameObject* pageField = Node(w, "CatSlotPageInputField", slots, {0.5f, 0}, {0.5f, 0}, {0.5f, 0},
                                 {0, UIInfo::PADDING}, {240, 90});
    Picture(pageField, "UI/slot_page_field", Look(kCream, kCream, kBrown, 20, 4), 1);

    GameObject* flash = Node(w, "FlashOverlay", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    flash->AddComponent<engine::Image>()->SetColor({1, 1, 1, 1});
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

    cat->goTrash = trash;
    cat->goKindScrollViewBg = kindBg;
    cat->goKindScrollView = kindView;
    cat->goButtonUpDown = upDown;

    // The can stands trashMoveY above the bottom edge of the view, at the size of the design.
    const float h = camera->orthographicSize();
    const float s = UIInfo::canvasHeight > 0 ? UIInfo::resolutionY / UIInfo::canvasHeight : 1;
    trash->transform().SetLocalScale({s, s, 1});
    trash->transform().SetPosition({0, UIInfo::trashMoveY - h, 0});
}

}  // namespace game
