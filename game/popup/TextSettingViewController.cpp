/*
 * Runs the text settings popup: colour, bold and size, with a sample that shows the result. Build
 * makes the nodes and loads the switch pictures, then Show reads the stored settings and draws
 * them. A tap on bold or size changes the member, stores it, then redraws the control and the
 * sample. Colour takes another path: the colour row handles the choice and calls back, and the
 * sample reads the colour from the stored settings.
 */
#include "game/popup/TextSettingViewController.h"

#include <algorithm>
#include <string>

#include "engine/render/AssetCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/cat/CanvasCatPartsPrefab.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/TextSettingPrefs.h"
#include "game/popup/PopupViews.h"
#include "game/popup/PushButton.h"
#include "game/popup/TextSettingColorLayer.h"
#include "game/shell/SoundManager.h"

namespace game {

namespace {

// Gives an empty sprite when there is no current asset cache.
engine::Sprite Picture(const std::string& path) {
    engine::AssetCache* cache = engine::AssetCache::Current();
    return cache ? cache->LoadSprite(path) : engine::Sprite{};
}

// A tappable picture: its image shows the state pictures the controller gives it.
engine::Image* PictureButton(engine::GameObject* parent, const std::string& name,
                             engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                             std::function<void()> onTap) {
    engine::GameObject* go = kit::Node(parent, name);
    kit::Place(go, anchor, position, size);
    auto* image = go->AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    // The button gets no looks of its own: the image is returned so that the controller can change
    // its sprite with the setting.
    go->AddComponent<PushButton>()->AddListener(std::move(onTap));
    go->AddComponent<ButtonNormalEffect>();
    return image;
}

engine::Text* RowLabel(engine::GameObject* panel, const std::string& name, const std::string& key,
                       float y) {
    auto* label =
        kit::KeyLabel(panel, name, key, 46, kit::colors::Ink, true, engine::Alignment::MiddleLeft);
    // The x is the label's centre: a left margin of 70 plus half the width of 340. Change 170
    // along with the width.
    kit::Place(&label->gameObject(), {0, 1}, {70 + 170, y}, {340, 100});
    kit::FitOneLine(label, 46);
    return label;
}

engine::GameObject* Build(engine::World&, engine::GameObject* parent) {
    engine::GameObject* root = kit::PopupRoot(parent, "TextSettingView", true);
    auto* c = root->AddComponent<TextSettingViewController>();
    // Both states of each control are loaded once here, so a tap just swaps sprites. They have to
    // be there before Show calls InitContent.
    c->spriteCommonSwitchOn = Picture("UI/common_switch_on");
    c->spriteCommonSwitchOff = Picture("UI/common_switch_off");
    c->spriteTextSettingFontSizeSOn = Picture("UI/text_size_s_on");
    c->spriteTextSettingFontSizeSOff = Picture("UI/text_size_s_off");
    c->spriteTextSettingFontSizeMOn = Picture("UI/text_size_m_on");
    c->spriteTextSettingFontSizeMOff = Picture("UI/text_size_m_off");
    c->spriteTextSettingFontSizeLOn = Picture("UI/text_size_l_on");
    c->spriteTextSettingFontSizeLOff = Picture("UI/text_size_l_off");
    engine::Weak<TextSettingViewController> self(c);
    // Turns a function on the controller into a listener without arguments. The weak handle is
    // checked at each call, so a tap after the popup is gone does nothing.
    auto call = [self](auto fn) {
        return [self, fn] {
            if (auto* v = self.Get()) fn(*v);
        };
    };

    engine::GameObject* panel = kit::Card(root, {940, 1180});
    auto* title = kit::KeyLabel(panel, "Title", "UI.TextSettings", 64, kit::colors::Ink, true);
    kit::Place(&title->gameObject(), {0.5f, 1}, {0, -100}, {600, 90});
    kit::FitOneLine(title, 64);
    kit::CornerCloseButton(panel)->AddListener(
        call([](TextSettingViewController& v) { v.Dismiss(); }));

    // The sample, on the field a text gets while it is typed in.
    engine::GameObject* preview = kit::Node(panel, "Preview");
    kit::Place(preview, {0.5f, 1}, {0, -285}, {800, 200});
    c->imagePreview = kit::PanelImage(preview, [] {
        PanelLook l;
        l.width = l.height = 96;
        l.radius = 28;
        l.border = {230, 214, 206, 255};
        l.borderWidth = 3;
        return l;
    }());
    c->imagePreview->SetRaycastTarget(false);
    // Colour and size given here are just a start; UpdatePreview replaces both when the popup is
    // shown.
    c->textPreview = kit::Label(preview, "Text", std::string(CatInfo::OVER_TEXT_DEFAULT), 90,
                                kit::colors::Ink, true);
    kit::Fill(&c->textPreview->gameObject(), 20, 20, 6, 6);
    c->textPreview->SetWrap(false);

    RowLabel(panel, "ColorLabel", "UI.TextColor", -450);
    engine::GameObject* colors = kit::Node(panel, "TextSettingColorLayer");
    kit::Place(colors, {0.5f, 1}, {0, -630}, {780, 236});
    auto* grid = colors->AddComponent<engine::GridLayoutGroup>();
    // Six columns take 6 * 118 + 5 * 14 = 778 of the 780 width, and two rows take 2 * 118 = 236,
    // the full height. A change in the number of colours, the cell or the spacing needs a new size
    // here.
    grid->cellSize = {118, 118};
    grid->spacing = {14, 0};
    grid->columnCount = 6;
    grid->childAlignment = engine::Alignment::UpperCenter;
    auto* layer = colors->AddComponent<TextSettingColorLayer>();
    // Set while building, as the layer makes its buttons later, when it starts.
    layer->onSelectedColor = call([](TextSettingViewController& v) { v.SelectTextSettingColor(); });

    RowLabel(panel, "BoldLabel", "UI.TextBold", -840);
    c->imageTextSettingBold =
        PictureButton(panel, "ButtonTextBold", {1, 1}, {-180, -840}, {180, 99},
                      call([](TextSettingViewController& v) { v.ToggleTextSettingBold(); }));

    RowLabel(panel, "SizeLabel", "UI.TextSize", -1000);
    const char* names[] = {"ButtonTextSizeS", "ButtonTextSizeM", "ButtonTextSizeL"};
    // Addresses of the controller's fields, so the loop can store each new image in the right one.
    engine::Image** images[] = {&c->imageTextSettingFontSizeS, &c->imageTextSettingFontSizeM,
                                &c->imageTextSettingFontSizeL};
    // The index is also the stored size: 0 small, 1 medium, 2 large. The centres lie at -400, -260
    // and -120 from the right edge, which leaves 16 between buttons 124 wide.
    for (int i = 0; i < 3; ++i) {
        *images[i] = PictureButton(
            panel, names[i], {1, 1}, {-400.0f + 140.0f * i, -1000}, {124, 124},
            call([i](TextSettingViewController& v) { v.SelectTextSettingFontSize(i); }));
    }
    panel->AddComponent<TextSettingViewContent>();
    return root;
}

void ShowPicture(engine::Image* image, const engine::Sprite& sprite) {
    if (image) image->SetSprite(sprite);
}

}  // namespace

void TextSettingViewController::RegisterPrefab() {
    if (!engine::World::HasPrefab(PREFAB)) engine::World::RegisterPrefab(PREFAB, Build);
}

TextSettingViewController* TextSettingViewController::Show(engine::GameObject* parent,
                                                           std::function<void()> action) {
    auto* c = ShowPopup<TextSettingViewController>(PREFAB, parent, RegisterPrefab);
    if (!c) return nullptr;
    // Stored before the content is drawn; it runs after each colour choice and may be empty.
    c->actionSelectTextSettingColor = std::move(action);
    c->InitContent();
    return c;
}

// Both settings are read before anything is drawn, because the bold step already refreshes the
// sample, which uses the size as well.
void TextSettingViewController::InitContent() {
    isOnTextSettingBold = TextSettingPrefs::Bold();
    textSettingFontSize = TextSettingPrefs::FontSize();
    SettingTextSettingBold();
    SettingTextSettingFontSize();
}

void TextSettingViewController::SettingTextSettingBold() {
    ShowPicture(imageTextSettingBold,
                isOnTextSettingBold ? spriteCommonSwitchOn : spriteCommonSwitchOff);
    UpdatePreview();
}

// Lights one of the three. Any value other than 1 or 2 counts as small, so a stored 5 still shows
// S as chosen instead of none.
void TextSettingViewController::SettingTextSettingFontSize() {
    const int s = textSettingFontSize;
    ShowPicture(imageTextSettingFontSizeS,
                s != 1 && s != 2 ? spriteTextSettingFontSizeSOn : spriteTextSettingFontSizeSOff);
    ShowPicture(imageTextSettingFontSizeM,
                s == 1 ? spriteTextSettingFontSizeMOn : spriteTextSettingFontSizeMOff);
    ShowPicture(imageTextSettingFontSizeL,
                s == 2 ? spriteTextSettingFontSizeLOn : spriteTextSettingFontSizeLOff);
    UpdatePreview();
}

void TextSettingViewController::ToggleTextSettingBold() {
    isOnTextSettingBold = !isOnTextSettingBold;
    // Stored at once, so closing the popup has nothing left to save.
    TextSettingPrefs::SetBold(isOnTextSettingBold);
    SettingTextSettingBold();
}

void TextSettingViewController::SelectTextSettingFontSize(int size) {
    textSettingFontSize = size;
    TextSettingPrefs::SetFontSize(size);
    SettingTextSettingFontSize();
}

// Gets no colour passed in: the choice must already be stored, since UpdatePreview reads it from
// there. The sample changes before the caller's action runs.
void TextSettingViewController::SelectTextSettingColor() {
    UpdatePreview();
    if (actionSelectTextSettingColor) actionSelectTextSettingColor();
}

// Bold and size come from the members, so these must be up to date before the call. The one colour
// index sets both the text colour and the field behind it, which keeps the pair matched.
void TextSettingViewController::UpdatePreview() {
    const int color = TextSettingPrefs::ColorIndex();
    if (textPreview) {
        textPreview->SetColor(CanvasCatPartsPrefab::TextColor(color));
        textPreview->SetBold(isOnTextSettingBold);
        textPreview->SetFontSize(CanvasCatPartsPrefab::FontSize(textSettingFontSize));
    }
    if (imagePreview) imagePreview->SetColor(CanvasCatPartsPrefab::FieldColor(color));
}

void TextSettingViewController::Dismiss() {
    engine::GameObject::Destroy(&gameObject());
}

}  // namespace game
