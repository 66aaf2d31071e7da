/*
 * Builds interface trees from code: helpers create or decorate a game object, set its rectangle
 * and return the object or component for the caller to go on with. Node lies under the labels,
 * buttons, dimmer, popup root and card. A look is a plain PanelLook value that PopupArt turns into
 * a picture, which is then drawn nine-sliced so one small picture serves many sizes. A popup grows
 * from the outside in, root, then card, then contents, because positions and margins are relative
 * to the parent.
 */
#include "game/popup/ViewKit.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/popup/PopupViews.h"
#include "game/popup/PushButton.h"
#include "game/shell/SoundManager.h"

namespace game::kit {

// Adds the RectTransform only when Create did not already give the object one, so every object
// from here can go to Rect, Place and Fill.
engine::GameObject* Node(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    if (!go->rectTransform()) go->AddComponent<engine::RectTransform>();
    return go;
}

// The object must have a RectTransform, as those from Node do; the pointer is dereferenced without
// a check.
engine::RectTransform& Rect(engine::GameObject* go) {
    return *go->rectTransform();
}

// With both anchors on the same point the parent's size adds nothing, so the size delta is the
// size itself. The pivot is set before the position, which therefore places the centre.
void Place(engine::GameObject* go, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    auto& rt = Rect(go);
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
}

// Margins are positive inwards, while the offsets are measured from the parent's bottom-left and
// top-right corners, hence the minus signs. Margins 28, 28, 6, 16 give an offset minimum of (28,
// 16) and a maximum of (-28, -6).
void Fill(engine::GameObject* go, float left, float right, float top, float bottom) {
    auto& rt = Rect(go);
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetOffsetMin({left, bottom});
    rt.SetOffsetMax({-right, -top});
}

engine::Image* SolidImage(engine::GameObject* go, engine::Color color) {
    auto* img = go->AddComponent<engine::Image>();
    img->SetColor(color);
    return img;
}

// An Image already on the object is reused, so a second call changes the look instead of adding
// another Image. The border comes from the same look as the picture, which keeps the slices in
// line with the drawn corners.
engine::Image* PanelImage(engine::GameObject* go, const PanelLook& look, float scale) {
    auto* img = go->GetComponent<engine::Image>();
    if (!img) img = go->AddComponent<engine::Image>();
    img->SetPicture(PopupArt::Panel(look));
    img->SetType(engine::Image::Type::Sliced);
    const float b = static_cast<float>(PopupArt::SliceBorder(look));
    img->SetBorder(b, b, b, b, scale);
    return img;
}

PanelLook CardLook() {
    PanelLook l;
    l.width = l.height = 160;
    l.radius = 48;
    l.top = {255, 251, 244, 255};
    l.bottom = {255, 240, 226, 255};
    l.border = {246, 196, 160, 255};
    l.borderWidth = 6;
    l.shadow = 14;
    return l;
}

// A press is shown by darker colours and a bevel cut from 10 to 3. The picture size, radius and
// shadow stay the same in both states of a style; MakeButton relies on one slice border for the
// two pictures.
PanelLook ButtonLook(ButtonStyle style, bool pressed) {
    PanelLook l;
    l.width = l.height = 120;
    l.radius = 40;
    l.bevel = pressed ? 3 : 10;
    l.shadow = 4;
    switch (style) {
        case ButtonStyle::Primary:
            l.top = pressed ? Rgba{236, 104, 128, 255} : Rgba{255, 150, 168, 255};
            l.bottom = pressed ? Rgba{222, 90, 114, 255} : Rgba{250, 112, 138, 255};
            l.bevelColor = {196, 70, 98, 255};
            break;
        case ButtonStyle::Secondary:
            l.top = pressed ? Rgba{130, 144, 170, 255} : Rgba{168, 180, 204, 255};
            l.bottom = pressed ? Rgba{120, 134, 160, 255} : Rgba{140, 154, 182, 255};
            l.bevelColor = {100, 112, 140, 255};
            break;
        case ButtonStyle::Light:
            l.top = pressed ? Rgba{246, 226, 206, 255} : Rgba{255, 255, 255, 255};
            l.bottom = pressed ? Rgba{240, 216, 194, 255} : Rgba{255, 244, 232, 255};
            l.bevelColor = {232, 190, 160, 255};
            l.border = {246, 206, 176, 255};
            l.borderWidth = 4;
            break;
        case ButtonStyle::Round:
            l.radius = 56;
            l.top = pressed ? Rgba{246, 226, 206, 255} : Rgba{255, 255, 255, 255};
            l.bottom = pressed ? Rgba{240, 216, 194, 255} : Rgba{255, 240, 228, 255};
            l.bevelColor = {232, 190, 160, 255};
            break;
    }
    return l;
}

// The common part of Label and KeyLabel, which then set the text or the key. The label is no
// raycast target, so a tap on a button's words reaches the button.
static engine::Text* MakeLabel(engine::GameObject* parent, const std::string& name, float size,
                               engine::Color color, bool bold, engine::Alignment align) {
    engine::GameObject* go = Node(parent, name);
    Fill(go);
    auto* t = go->AddComponent<engine::Text>();
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetBold(bold);
    t->SetAlignment(align);
    t->SetRaycastTarget(false);
    return t;
}

engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text,
                    float size, engine::Color color, bool bold, engine::Alignment align) {
    auto* t = MakeLabel(parent, name, size, color, bold, align);
    t->SetText(text);
    return t;
}

engine::Text* KeyLabel(engine::GameObject* parent, const std::string& name, const std::string& key,
                       float size, engine::Color color, bool bold, engine::Alignment align) {
    auto* t = MakeLabel(parent, name, size, color, bold, align);
    t->SetLocalizationKey(key);
    return t;
}

// Calling it again on the same label updates the limits of the existing ShrinkToFit rather than
// adding a second one.
void FitOneLine(engine::Text* text, float maxSize, float minSize) {
    if (!text) return;
    auto* fit = text->gameObject().GetComponent<ShrinkToFit>();
    if (!fit) fit = text->gameObject().AddComponent<ShrinkToFit>();
    fit->maxSize = maxSize;
    fit->minSize = minSize;
    fit->Fit();
}

// Each fit starts from maxSize again, so a label that shrank for a long text grows back for a
// shorter one.
void ShrinkToFit::Fit() {
    auto* text = gameObject().GetComponent<engine::Text>();
    auto* rt = gameObject().rectTransform();
    if (!text || !rt) return;
    text->SetWrap(false);
    const float width = rt->size().x;
    float size = maxSize;
    text->SetFontSize(size);
    // The width needed grows with the size: a couple of measurements find the fitting size
    // (hinting makes it not quite proportional).
    for (int i = 0; i < 3; ++i) {
        const float need = text->PreferredWidth();
        // Stops when the text fits, when nothing is left to measure (this also guards the division
        // below) or at the smallest size, even if the text is still too wide there.
        if (need <= width || need <= 0 || size <= minSize) break;
        // With size 48, a width of 200 and a need of 300 this gives 48 * 200 / 300 * 0.98 = 31.36,
        // floored to 31. The 2 percent is slack for the uneven growth of the glyphs.
        size = std::max(minSize, std::floor(size * width / need * 0.98f));
        text->SetFontSize(size);
    }
    // LateUpdate compares against these two values, so an unchanged label is not measured again.
    fitted_ = text->text();
    fittedWidth_ = width;
}

// A change of maxSize or minSize alone is not noticed here; FitOneLine calls Fit itself for that.
void ShrinkToFit::LateUpdate() {
    auto* text = gameObject().GetComponent<engine::Text>();
    auto* rt = gameObject().rectTransform();
    if (text && rt && (text->text() != fitted_ || rt->size().x != fittedWidth_)) Fit();
}

PushButton* MakeButton(engine::GameObject* parent, const std::string& name, ButtonStyle style,
                       const std::string& labelOrKey, bool key, float fontSize) {
    engine::GameObject* go = Node(parent, name);
    auto* button = go->AddComponent<PushButton>();
    go->AddComponent<ButtonNormalEffect>();  // every button of the game clicks
    const PanelLook normal = ButtonLook(style, false);
    // Both pictures share the border computed from the normal look.
    button->SetLooks(PopupArt::Panel(normal), PopupArt::Panel(ButtonLook(style, true)),
                     static_cast<float>(PopupArt::SliceBorder(normal)));
    const bool light = style == ButtonStyle::Light || style == ButtonStyle::Round;
    const engine::Color ink = light ? colors::Ink : colors::White;
    // An empty string makes a button without a "Label" child, as the corner cross uses it;
    // ButtonLabel then returns null.
    if (!labelOrKey.empty()) {
        engine::Text* label = key ? KeyLabel(go, "Label", labelOrKey, fontSize, ink, true)
                                  : Label(go, "Label", labelOrKey, fontSize, ink, true);
        // Leave the rounded ends and the lip clear.
        Fill(&label->gameObject(), 28, 28, 6, 16);
        // The button usually gets its size from the caller after this, so this first fit is
        // provisional and LateUpdate repeats it once the width changes.
        FitOneLine(label, fontSize);
    }
    return button;
}

// Finds the label by the child name MakeButton gives it; the two names must stay the same.
engine::Text* ButtonLabel(PushButton* button) {
    if (!button) return nullptr;
    engine::GameObject* label = button->gameObject().FindChild("Label");
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

// A parent that is given is returned as it is. The result is null when no canvas qualifies.
engine::GameObject* PopupParent(engine::GameObject* parent) {
    if (parent) return parent;
    engine::Canvas* top = nullptr;
    for (engine::Canvas* c : engine::Canvas::All()) {
        // Popups belong to the screen shown now, not to an overlay kept across screens.
        if (c->mode() != engine::Canvas::Mode::ScreenSpace || c->gameObject().persistent() ||
            c->gameObject().CompareTag(ADVERT_LAYER_TAG))
            continue;
        // On equal order the later canvas in the list wins.
        if (!top || c->overlayOrder() >= top->overlayOrder()) top = c;
    }
    return top ? &top->gameObject() : nullptr;
}

// The colour goes back to white with a real picture, so an earlier tint does not stain it.
void SetPictureOrPlaceholder(engine::Image* image, const engine::Sprite& sprite) {
    if (!image) return;
    if (!sprite.Empty()) {
        image->SetSprite(sprite);
        image->SetColor(colors::White);
        return;
    }
    image->SetSprite(engine::Sprite{});
    image->SetPicture(PopupArt::Paw(256, {250, 170, 186, 255}));
    image->SetPreserveAspect(true);
}

engine::GameObject* Dimmer(engine::GameObject* parent) {
    engine::GameObject* go = Node(parent, "Dim");
    Fill(go);
    SolidImage(go, colors::Dim);  // a raycast target: taps stop here
    return go;
}

// The dimmer is made first, so it comes before the card and whatever else the caller adds to the
// root.
engine::GameObject* PopupRoot(engine::GameObject* parent, const std::string& name, bool closable) {
    engine::GameObject* root = Node(parent, name);
    Fill(root);
    if (closable) root->SetTag(POPUP_TAG);
    Dimmer(root);
    return root;
}

engine::GameObject* Card(engine::GameObject* root, engine::Vec2 size) {
    engine::GameObject* panel = Node(root, "Panel");
    Place(panel, {0.5f, 0.5f}, {0, 0}, size);
    PanelImage(panel, CardLook());
    return panel;
}

PushButton* CornerCloseButton(engine::GameObject* panel) {
    auto* close = MakeButton(panel, "CloseButton", ButtonStyle::Round, "", false);
    // The centre lies 84 units in from the corner and half the size is 56, which leaves 28 units
    // to the top and right edges.
    Place(&close->gameObject(), {1, 1}, {-84, -84}, {112, 112});
    engine::GameObject* cross = Node(&close->gameObject(), "Cross");
    Place(cross, {0.5f, 0.5f}, {0, 3}, {48, 48});
    auto* img = cross->AddComponent<engine::Image>();
    img->SetPicture(PopupArt::Cross(48, {150, 110, 100, 255}, 9));
    img->SetRaycastTarget(false);
    return close;
}

}  // namespace game::kit
