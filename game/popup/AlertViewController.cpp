/*
 * Builds the alert's object tree in code, fills it and sizes the card to fit. The Show overloads
 * in this file end in the one taking title, message, sprite and options, which instantiates the
 * prefab and calls UpdateContent; that sets texts, visibility and callbacks, then Relayout reads
 * the resulting active flags to place everything. A button press runs its stored callback and then
 * Dismiss, which marks the alert closed and destroys it.
 */
#include "game/popup/AlertViewController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/popup/PopupContent.h"
#include "game/popup/PopupViews.h"
#include "game/popup/PushButton.h"
#include "game/popup/ViewKit.h"

namespace game {

namespace {

constexpr float kPanelWidth = 900;
constexpr float kTextWidth = 780;

// Creates the parts without final positions, apart from the card's provisional 600 height;
// Relayout works out the real geometry once the contents are known.
engine::GameObject* BuildAlertView(engine::World& world, engine::GameObject* parent) {
    (void)world;
    engine::GameObject* root = kit::PopupRoot(parent, "AlertView", true);
    auto* c = root->AddComponent<AlertViewController>();

    engine::GameObject* panel = kit::Card(root, {kPanelWidth, 600});

    c->titleLabel = kit::Label(panel, "Title", "", 56, kit::colors::Ink, true);
    // Title and picture start hidden and are switched on by UpdateContent when it gets something
    // to show, so an alert without them reserves no space.
    c->titleLabel->gameObject().SetActive(false);

    engine::GameObject* image = kit::Node(panel, "Image");
    c->imageSp = image->AddComponent<engine::Image>();
    c->imageSp->SetPreserveAspect(true);
    c->imageSp->SetRaycastTarget(false);
    image->SetActive(false);

    c->messageLabel = kit::Label(panel, "Message", "", 46, kit::colors::Ink, false);
    c->messageLabel->SetWrap(true);

    c->cancelButton =
        kit::MakeButton(panel, "CancelButton", kit::ButtonStyle::Secondary, " ", false);
    c->cancelButtonLabel = kit::ButtonLabel(c->cancelButton);
    c->okButton = kit::MakeButton(panel, "OkButton", kit::ButtonStyle::Primary, " ", false);
    c->okButtonLabel = kit::ButtonLabel(c->okButton);
    // The listeners hold a weak reference, so a press that comes after the controller has gone
    // does nothing.
    engine::Weak<AlertViewController> self(c);
    c->cancelButton->AddListener([self] {
        if (auto* a = self.Get()) a->OnPressCancelButton();
    });
    c->okButton->AddListener([self] {
        if (auto* a = self.Get()) a->OnPressOKButton();
    });
    panel->AddComponent<AlertViewContent>();
    return root;
}

}  // namespace

void AlertViewController::RegisterPrefab() {
    // Registers the builder once; repeated calls are harmless because an existing prefab is left
    // in place.
    if (!engine::World::HasPrefab(PREFAB)) engine::World::RegisterPrefab(PREFAB, BuildAlertView);
}

AlertViewController* AlertViewController::Show(engine::GameObject* parent,
                                               const std::string& message,
                                               const AlertViewOptions* options) {
    // The empty title and empty sprite stand for "none" and leave those two parts hidden.
    return Show(parent, "", message, engine::Sprite{}, options);
}

AlertViewController* AlertViewController::Show(engine::GameObject* parent,
                                               const std::string& message,
                                               const AlertViewOptions& options) {
    return Show(parent, "", message, engine::Sprite{}, &options);
}

AlertViewController* AlertViewController::Show(engine::GameObject* parent, const std::string& title,
                                               const std::string& message,
                                               const AlertViewOptions* options) {
    return Show(parent, title, message, engine::Sprite{}, options);
}

AlertViewController* AlertViewController::Show(engine::GameObject* parent, const std::string& title,
                                               const std::string& message,
                                               const engine::Sprite& sprite,
                                               const AlertViewOptions* options) {
    auto* c = ShowPopup<AlertViewController>(PREFAB, parent, RegisterPrefab);
    // What the player was told belongs in the log beside what led to it.
    engine::log::Infof("Alert: {}", message);
    // The popup may not have been created, in which case the message is still logged and the
    // caller gets null.
    if (c) c->UpdateContent(title, message, sprite, options);
    return c;
}

void AlertViewController::UpdateContent(const std::string& title, const std::string& message,
                                        const engine::Sprite& sprite,
                                        const AlertViewOptions* options) {
    // An empty title leaves the label as it stands, which in a fresh alert means hidden. The
    // sprite below follows the same rule.
    if (!title.empty() && titleLabel) {
        titleLabel->SetText(title);
        titleLabel->gameObject().SetActive(true);
    }
    if (messageLabel) messageLabel->SetText(message);
    if (!sprite.Empty() && imageSp) {
        imageSp->SetSprite(sprite);
        imageSp->gameObject().SetActive(true);
    }
    // With options, a button is shown when its title is not empty: a filled OK title and an empty
    // cancel title give one button, and two empty titles give none. Without options, a lone OK
    // button with the localized caption just closes the alert.
    if (options) {
        const bool hasCancel = !options->cancelButtonTitle.empty();
        const bool hasOk = !options->okButtonTitle.empty();
        if (cancelButton) cancelButton->gameObject().SetActive(hasCancel);
        if (cancelButtonLabel) cancelButtonLabel->SetText(options->cancelButtonTitle);
        if (okButton) okButton->gameObject().SetActive(hasOk);
        if (okButtonLabel) okButtonLabel->SetText(options->okButtonTitle);
        // The callbacks are copied, so the options object needs to live no longer than this call.
        cancelButtonDelegate = options->cancelButtonDelegate;
        okButtonDelegate = options->okButtonDelegate;
    } else {
        if (cancelButton) cancelButton->gameObject().SetActive(false);
        if (okButton) okButton->gameObject().SetActive(true);
        if (okButtonLabel) okButtonLabel->SetText(engine::Localization::Instance().Get("Texts.Ok"));
        cancelButtonDelegate = nullptr;
        okButtonDelegate = nullptr;
    }
    // Has to come last, since it measures the new message and reads which parts were just made
    // active.
    Relayout();
}

void AlertViewController::Relayout() {
    // The card grows with its contents, top to bottom: title, picture, message, buttons.
    engine::GameObject* panel = gameObject().FindChild("Panel");
    if (!panel || !messageLabel) return;
    const bool hasTitle = titleLabel && titleLabel->gameObject().activeSelf();
    const bool hasImage = imageSp && imageSp->gameObject().activeSelf();
    const bool hasCancel = cancelButton && cancelButton->gameObject().activeSelf();
    const bool hasOk = okButton && okButton->gameObject().activeSelf();

    auto& msgRt = *messageLabel->gameObject().rectTransform();
    msgRt.SetAnchors({0.5f, 1}, {0.5f, 1});
    // The width goes in before the height is asked for, because the message wraps and its height
    // depends on the line width. The 100 is a placeholder that the measured height replaces below.
    msgRt.SetSizeDelta({kTextWidth, 100});
    // A one-line message still gets 110 units, and a very long one stops at 900 so that the card
    // cannot grow without bound.
    const float msgHeight = std::clamp(messageLabel->PreferredHeight(), 110.0f, 900.0f);

    float y = 80;  // from the card's top
    const float titleH = 80, imageH = 320, buttonH = 150, gap = 36;
    // Top margin, message, gap, button row and bottom margin. With the smallest message this is 80
    // + 110 + 36 + 150 + 70 = 446; a title adds 116 and a picture 356, giving 918 with both.
    float height = y + msgHeight + gap + buttonH + 70;
    if (hasTitle) height += titleH + gap;
    if (hasImage) height += imageH + gap;
    // With no button the row and its gap are taken back out: 446 - 186 = 260, which is the two
    // margins and the message.
    if (!hasCancel && !hasOk) height -= buttonH + gap;
    kit::Place(panel, {0.5f, 0.5f}, {0, 0}, {kPanelWidth, height});

    // Hangs a part from the card's top edge at y and moves y past it, so the order of the calls is
    // the order on screen. With title and picture the tops fall at 80, 196 and 552. Height comes
    // before width in the arguments.
    auto top = [&](engine::GameObject* go, float h, float w) {
        auto& rt = *go->rectTransform();
        rt.SetAnchors({0.5f, 1}, {0.5f, 1});
        rt.SetPivot({0.5f, 1});
        rt.SetSizeDelta({w, h});
        rt.SetAnchoredPosition({0, -y});
        y += h + gap;
    };
    if (hasTitle) top(&titleLabel->gameObject(), titleH, kTextWidth);
    if (hasImage) top(&imageSp->gameObject(), imageH, imageH);
    top(&messageLabel->gameObject(), msgHeight, kTextWidth);

    // Two buttons of 370 centred at -200 and 200 cover -385 to -15 and 15 to 385, leaving 30
    // between them inside the 900 card. A lone button is wider and centred.
    const float bw = hasCancel && hasOk ? 370 : 440;
    auto placeButton = [&](PushButton* b, float x) {
        kit::Place(&b->gameObject(), {0.5f, 0}, {x, 70 + buttonH / 2}, {bw, buttonH});
    };
    if (hasCancel && hasOk) {
        placeButton(cancelButton, -200);
        placeButton(okButton, 200);
    } else if (hasCancel) {
        placeButton(cancelButton, 0);
    } else if (hasOk) {
        placeButton(okButton, 0);
    }
}

void AlertViewController::OnPressCancelButton() {
    // Ignores presses that still arrive once the alert has been closed.
    if (dismissed_) return;
    // The callback runs first and may open another view; the alert closes after it.
    auto callback = cancelButtonDelegate;
    if (callback) callback();
    Dismiss();
}

void AlertViewController::OnPressOKButton() {
    if (dismissed_) return;
    auto callback = okButtonDelegate;
    if (callback) callback();
    Dismiss();
}

void AlertViewController::Dismiss() {
    // Set before the destroy call so that both press handlers are shut off from here on.
    dismissed_ = true;
    engine::GameObject::Destroy(&gameObject());
}

}  // namespace game
