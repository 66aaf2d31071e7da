/*
 * Builds and runs three popups: a received gift or message, the secret series information and the
 * notice. Each has a builder that makes the node tree and wires the buttons, registered once under
 * the controller's PREFAB name. A Show call gets the controller from ShowPopup and then fills in
 * what depends on the call, so the builders hold just the fixed parts. Buttons reach the
 * controller through weak handles, and each controller closes its popup by destroying the object
 * it sits on, the popup's root.
 */
#include "game/popup/SecretViews.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/render/AssetCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/popup/PopupContent.h"
#include "game/popup/PopupViews.h"
#include "game/popup/PushButton.h"

namespace game {

namespace {

// Gives an empty sprite when there is no current asset cache, so the popups can still be built
// without one.
engine::Sprite LoadPicture(const std::string& path) {
    engine::AssetCache* cache = engine::AssetCache::Current();
    return cache ? cache->LoadSprite(path) : engine::Sprite{};
}

// The picture and the text are centred on the same spot of the card. ShowPicture and ShowText
// switch one on and the other off, so they never overlap.
engine::GameObject* BuildGetSecret(engine::World&, engine::GameObject* parent) {
    engine::GameObject* root = kit::PopupRoot(parent, "GetSecretView", true);
    auto* c = root->AddComponent<GetSecretViewController>();
    engine::GameObject* panel = kit::Card(root, {900, 1080});
    auto* title = kit::KeyLabel(panel, "Title", "UI.NewGift", 60, kit::colors::Ink, true);
    kit::Place(&title->gameObject(), {0.5f, 1}, {0, -110}, {580, 90});
    kit::FitOneLine(title, 60);

    c->goImage = kit::Node(panel, "Image");
    kit::Place(c->goImage, {0.5f, 0.5f}, {0, 10}, {640, 640});
    c->image = c->goImage->AddComponent<engine::Image>();
    c->image->SetPreserveAspect(true);
    c->image->SetRaycastTarget(false);

    c->goText = kit::Node(panel, "Text");
    kit::Place(c->goText, {0.5f, 0.5f}, {0, 10}, {760, 560});
    // The label is a child of goText, so switching goText hides or shows the message together with
    // its node.
    c->text = kit::Label(c->goText, "Label", "", 52, kit::colors::Ink, true);
    c->text->SetWrap(true);
    // The picture is the state a new popup starts in; ShowText reverses it.
    c->goText->SetActive(false);

    auto* ok = kit::MakeButton(panel, "OkButton", kit::ButtonStyle::Primary, "Texts.Ok", true);
    kit::Place(&ok->gameObject(), {0.5f, 0}, {0, 130}, {440, 140});
    // The OK button and the corner cross share one listener. Its weak handle makes a click after
    // the popup is gone do nothing.
    engine::Weak<GetSecretViewController> self(c);
    auto dismiss = [self] {
        if (auto* v = self.Get()) v->Dismiss();
    };
    ok->AddListener(dismiss);
    kit::CornerCloseButton(panel)->AddListener(dismiss);
    panel->AddComponent<GetSecretViewContent>();
    return root;
}

// The picture has no sprite yet, because it depends on the player's level, which Show looks up.
// The gallery button goes through the controller, since the delegate it calls is also set later,
// by Show.
engine::GameObject* BuildSecret(engine::World&, engine::GameObject* parent) {
    engine::GameObject* root = kit::PopupRoot(parent, "SecretView", true);
    auto* c = root->AddComponent<SecretViewController>();
    engine::GameObject* panel = kit::Card(root, {920, 1320});
    auto* title = kit::KeyLabel(panel, "Title", "UI.SecretGifts", 60, kit::colors::Ink, true);
    kit::Place(&title->gameObject(), {0.5f, 1}, {0, -110}, {580, 90});
    kit::FitOneLine(title, 60);

    engine::GameObject* image = kit::Node(panel, "Image");
    kit::Place(image, {0.5f, 0.5f}, {0, 110}, {720, 620});
    c->image = image->AddComponent<engine::Image>();
    c->image->SetPreserveAspect(true);
    c->image->SetRaycastTarget(false);

    auto* info = kit::KeyLabel(panel, "Info", "UI.SecretInfo", 40, kit::colors::SoftInk, false);
    info->SetWrap(true);
    kit::Place(&info->gameObject(), {0.5f, 0}, {0, 350}, {780, 160});

    auto* gallery = kit::MakeButton(panel, "GalleryButton", kit::ButtonStyle::Primary, "", false);
    kit::Place(&gallery->gameObject(), {0.5f, 0}, {0, 150}, {560, 140});
    auto* label =
        kit::KeyLabel(&gallery->gameObject(), "Label", "UI.MyBox", 48, kit::colors::White, true);
    kit::Fill(&label->gameObject(), 28, 28, 6, 16);
    kit::FitOneLine(label, 48);
    engine::Weak<SecretViewController> self(c);
    gallery->AddListener([self] {
        if (auto* v = self.Get()) v->OnPressSecretGalleryButton();
    });
    kit::CornerCloseButton(panel)->AddListener([self] {
        if (auto* v = self.Get()) v->Dismiss();
    });
    panel->AddComponent<SecretViewContent>();
    panel->AddComponent<PopupContent>();
    return root;
}

// Unlike the other two popups, this one gets its picture here, as it is the same for each call.
// Show adds just the action for a tap on it.
engine::GameObject* BuildNotice(engine::World&, engine::GameObject* parent) {
    engine::GameObject* root = kit::PopupRoot(parent, "NoticeView", true);
    auto* c = root->AddComponent<NoticeViewController>();
    engine::GameObject* panel = kit::Card(root, {920, 1340});
    auto* title = kit::KeyLabel(panel, "Title", "UI.Notice", 60, kit::colors::Ink, true);
    kit::Place(&title->gameObject(), {0.5f, 1}, {0, -110}, {580, 90});
    kit::FitOneLine(title, 60);

    engine::GameObject* image = kit::Node(panel, "Image");
    kit::Place(image, {0.5f, 0.5f}, {0, 90}, {700, 700});
    auto* picture = image->AddComponent<engine::Image>();
    picture->SetSprite(LoadPicture("UI/notice"));
    // Without a notice picture, a drawn panel with a paw on it takes its place, so there is still
    // something to tap.
    if (!picture->HasPicture()) {
        PanelLook look = kit::CardLook();
        look.top = {255, 226, 232, 255};
        look.bottom = {255, 200, 212, 255};
        look.shadow = 0;
        picture->SetPicture(PopupArt::Panel(look));
        picture->SetType(engine::Image::Type::Sliced);
        // The border comes from the same look the panel was drawn with, so the slices match its
        // rounded corners. Changing the look changes both.
        const float b = static_cast<float>(PopupArt::SliceBorder(look));
        picture->SetBorder(b, b, b, b, 1);
        engine::GameObject* paw = kit::Node(image, "Paw");
        kit::Place(paw, {0.5f, 0.5f}, {0, 0}, {320, 320});
        auto* pawImage = paw->AddComponent<engine::Image>();
        pawImage->SetPicture(PopupArt::Paw(320, {255, 255, 255, 255}));
        // The paw lies over the tappable picture. It takes no hits, so that a tap on it reaches
        // the button on its parent.
        pawImage->SetRaycastTarget(false);
    }
    engine::Weak<NoticeViewController> self(c);
    // The button sits on the picture's own node, so the picture itself is what gets tapped.
    image->AddComponent<PushButton>()->AddListener([self] {
        if (auto* v = self.Get()) v->ClickImage();
    });

    auto* never =
        kit::MakeButton(panel, "DoNotShowAgainButton", kit::ButtonStyle::Light, "", false);
    kit::Place(&never->gameObject(), {0.5f, 0}, {0, 105}, {600, 110});
    auto* neverLabel = kit::KeyLabel(&never->gameObject(), "Label", "UI.DoNotShowAgain", 40,
                                     kit::colors::Ink, true);
    kit::Fill(&neverLabel->gameObject(), 28, 28, 6, 16);
    kit::FitOneLine(neverLabel, 40);
    never->AddListener([self] {
        if (auto* v = self.Get()) v->DoNotShowAgain();
    });
    auto* close =
        kit::MakeButton(panel, "CloseButton", kit::ButtonStyle::Primary, "UI.Close", true, 44);
    kit::Place(&close->gameObject(), {0.5f, 0}, {0, 245}, {600, 130});
    close->AddListener([self] {
        if (auto* v = self.Get()) v->Dismiss();
    });
    panel->AddComponent<NoticeViewContent>();
    return root;
}

}  // namespace

// Season 2, level 3 gives "Secret/secret_gift_2_3". The gallery pages use it too, so a gift looks
// the same in both places.
std::string SecretGiftPicturePath(int season, int level) {
    return "Secret/secret_gift_" + std::to_string(season) + "_" + std::to_string(level);
}

void GetSecretViewController::RegisterPrefab() {
    // The check lets this be called before each Show without registering the name twice.
    if (!engine::World::HasPrefab(PREFAB)) engine::World::RegisterPrefab(PREFAB, BuildGetSecret);
}

GetSecretViewController* GetSecretViewController::Show(engine::GameObject* parent, int secretSeq) {
    auto* c = ShowPopup<GetSecretViewController>(PREFAB, parent, RegisterPrefab);
    // Without a popup there is nothing to fill, so the gift is not looked up.
    if (!c) return nullptr;
    DBManager db;
    const Secret s = db.GetSecret(secretSeq);
    c->ShowPicture(SecretGiftPicturePath(s.season, s.level));
    return c;
}

// Shows words instead of a picture; no gift is looked up.
GetSecretViewController* GetSecretViewController::Show(engine::GameObject* parent,
                                                       const std::string& message) {
    auto* c = ShowPopup<GetSecretViewController>(PREFAB, parent, RegisterPrefab);
    if (c) c->ShowText(message);
    return c;
}

GetSecretViewController* GetSecretViewController::ShowCatProduct(engine::GameObject* parent,
                                                                 int productSeq) {
    auto* c = ShowPopup<GetSecretViewController>(PREFAB, parent, RegisterPrefab);
    if (!c) return nullptr;
    DBManager db;
    const CatProduct p = db.GetCatProduct(productSeq);
    // The image name is optional. A product without one gives the bare folder "Product/Pop/" as
    // the path.
    c->ShowPicture("Product/Pop/" + p.popImageName.value_or(""));
    return c;
}

// The picture is set before its node is switched on. The heading stays as built, which suits gifts
// and products alike.
void GetSecretViewController::ShowPicture(const std::string& assetPath) {
    kit::SetPictureOrPlaceholder(image, LoadPicture(assetPath));
    if (goImage) goImage->SetActive(true);
    if (goText) goText->SetActive(false);
}

void GetSecretViewController::ShowText(const std::string& message) {
    if (text) text->SetText(message);
    if (goImage) goImage->SetActive(false);
    if (goText) goText->SetActive(true);
    // A message is not a gift: no "you got a gift" heading over it.
    if (engine::GameObject* title = gameObject().FindChild("Panel/Title")) title->SetActive(false);
}

void GetSecretViewController::Dismiss() {
    engine::GameObject::Destroy(&gameObject());
}

void SecretViewController::RegisterPrefab() {
    if (!engine::World::HasPrefab(PREFAB)) engine::World::RegisterPrefab(PREFAB, BuildSecret);
}

SecretViewController* SecretViewController::Show(engine::GameObject* parent,
                                                 SecretViewOptions options) {
    auto* c = ShowPopup<SecretViewController>(PREFAB, parent, RegisterPrefab);
    if (!c) return nullptr;
    DBManager db;
    // Overwrites whatever level the caller put in the options: the stored level for the current
    // season decides. Season 2 and level 1 load "Secret/secret_info_2_1".
    options.userLevel = db.GetUserSecretLevelWithSecretSeason(CatInfo::SECRET_SEASON);
    if (c->image) {
        kit::SetPictureOrPlaceholder(
            c->image, LoadPicture("Secret/secret_info_" + std::to_string(CatInfo::SECRET_SEASON) +
                                  "_" + std::to_string(options.userLevel)));
    }
    // Without a delegate the gallery button just closes the popup.
    if (options.secretGalleryButtonDelegate) {
        c->secretGalleryButtonDelegate = options.secretGalleryButtonDelegate;
    }
    return c;
}

// Runs the delegate first, while this popup still exists, and closes afterwards. The local copy
// keeps the function alive while it runs, even if it replaces the member.
void SecretViewController::OnPressSecretGalleryButton() {
    auto callback = secretGalleryButtonDelegate;
    if (callback) callback();
    Dismiss();
}

void SecretViewController::Dismiss() {
    engine::GameObject::Destroy(&gameObject());
}

void NoticeViewController::RegisterPrefab() {
    if (!engine::World::HasPrefab(PREFAB)) engine::World::RegisterPrefab(PREFAB, BuildNotice);
}

// Does not check the mark that DoNotShowAgain stores, so a caller that respects it has to look
// before calling. The action may be empty; a tap on the picture then just closes the notice.
NoticeViewController* NoticeViewController::Show(engine::GameObject* parent,
                                                 std::function<void()> actionClickImage) {
    auto* c = ShowPopup<NoticeViewController>(PREFAB, parent, RegisterPrefab);
    if (c) c->actionClickImage = std::move(actionClickImage);
    return c;
}

// Same order as the gallery button: a copy of the action runs, then the notice closes.
void NoticeViewController::ClickImage() {
    auto callback = actionClickImage;
    if (callback) callback();
    Dismiss();
}

void NoticeViewController::DoNotShowAgain() {
    // The notice version is itself the key, so the mark holds for this version and a notice with a
    // new one starts unmarked. The close button stores nothing.
    engine::Preferences::Instance().SetInt(std::string(CatInfo::NOTICE_VERSION), 1);
    Dismiss();
}

void NoticeViewController::Dismiss() {
    engine::GameObject::Destroy(&gameObject());
}

}  // namespace game
