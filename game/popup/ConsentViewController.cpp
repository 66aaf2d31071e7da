/*
 * Builds the consent form and delivers the player's choice through a callback. Show stores the
 * callback and the policy link after the prefab is made, and both answer buttons lead to Answer,
 * which hands over the result once and removes the form. The policy button leaves the form open,
 * and a link that fails to open puts an alert over it.
 */
#include "game/popup/ConsentViewController.h"

#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/popup/AlertViewController.h"
#include "game/popup/PopupContent.h"
#include "game/popup/PopupViews.h"
#include "game/popup/PushButton.h"
#include "platform/Services.h"

namespace game {

namespace {

engine::GameObject* Build(engine::World&, engine::GameObject* parent) {
    // Not a "GamePopup": the back key must not dismiss a question the SDK waits for.
    engine::GameObject* root = kit::PopupRoot(parent, "ConsentView", false);
    auto* c = root->AddComponent<ConsentViewController>();

    engine::GameObject* panel = kit::Card(root, {920, 1080});

    // Paw, title and message hang from the card's top edge, while the three buttons are placed
    // from its bottom edge, so a change to the card's height moves the two groups apart or
    // together.
    engine::GameObject* paw = kit::Node(panel, "Paw");
    kit::Place(paw, {0.5f, 1}, {0, -120}, {120, 120});
    auto* pawImage = paw->AddComponent<engine::Image>();
    pawImage->SetPicture(PopupArt::Paw(120, {250, 128, 150, 255}));
    pawImage->SetRaycastTarget(false);

    auto* title = kit::KeyLabel(panel, "Title", "UI.ConsentTitle", 58, kit::colors::Ink, true);
    kit::Place(&title->gameObject(), {0.5f, 1}, {0, -240}, {800, 80});
    kit::FitOneLine(title, 58);

    auto* message =
        kit::KeyLabel(panel, "Message", "UI.ConsentMessage", 40, kit::colors::SoftInk, false);
    message->SetWrap(true);
    kit::Place(&message->gameObject(), {0.5f, 1}, {0, -460}, {780, 320});

    auto* policy = kit::MakeButton(panel, "PolicyButton", kit::ButtonStyle::Light, "", false);
    // Taking offsets as centres, this button covers 368 to 452 above the card's bottom. The
    // message ends 620 below the top, that is 1080 - 620 = 460 above the bottom, so just 8 units
    // separate them.
    kit::Place(&policy->gameObject(), {0.5f, 0}, {0, 410}, {520, 84});
    auto* policyLabel = kit::KeyLabel(&policy->gameObject(), "Label", "UI.PrivacyPolicy", 36,
                                      kit::colors::SoftInk, false);
    kit::Fill(&policyLabel->gameObject(), 24, 24, 4, 10);
    kit::FitOneLine(policyLabel, 36);
    // Kept so that Show can hide the button once it knows whether there is a link.
    c->goPolicyButton = &policy->gameObject();

    // Shared by the three listeners below; a tap after the form has gone finds null and does
    // nothing.
    engine::Weak<ConsentViewController> self(c);
    auto* agree = kit::MakeButton(panel, "AgreeButton", kit::ButtonStyle::Primary, "", false);
    kit::Place(&agree->gameObject(), {0.5f, 0}, {0, 260}, {640, 140});
    auto* agreeLabel = kit::KeyLabel(&agree->gameObject(), "Label", "UI.ConsentAgree", 50,
                                     kit::colors::White, true);
    kit::Fill(&agreeLabel->gameObject(), 28, 28, 6, 16);
    kit::FitOneLine(agreeLabel, 50);
    agree->AddListener([self] {
        if (auto* v = self.Get()) v->Agree();
    });

    auto* decline = kit::MakeButton(panel, "DeclineButton", kit::ButtonStyle::Light, "", false);
    kit::Place(&decline->gameObject(), {0.5f, 0}, {0, 100}, {640, 120});
    auto* declineLabel = kit::KeyLabel(&decline->gameObject(), "Label", "UI.ConsentDisagree", 44,
                                       kit::colors::Ink, true);
    kit::Fill(&declineLabel->gameObject(), 28, 28, 6, 16);
    kit::FitOneLine(declineLabel, 44);
    decline->AddListener([self] {
        if (auto* v = self.Get()) v->Decline();
    });
    policy->AddListener([self] {
        if (auto* v = self.Get()) v->OpenPolicy();
    });
    panel->AddComponent<PopupContent>();
    return root;
}

}  // namespace

void ConsentViewController::RegisterPrefab() {
    if (!engine::World::HasPrefab(PREFAB)) engine::World::RegisterPrefab(PREFAB, Build);
}

ConsentViewController* ConsentViewController::Show(engine::GameObject* parent,
                                                   std::function<void(bool)> answer,
                                                   std::string policyLink) {
    auto* c = ShowPopup<ConsentViewController>(PREFAB, parent, RegisterPrefab);
    // No form means no question was put: the callback is dropped without being called, and the
    // caller learns of it from the null result.
    if (!c) return c;
    c->answer_ = std::move(answer);
    c->policyLink_ = std::move(policyLink);
    if (c->goPolicyButton) c->goPolicyButton->SetActive(!c->policyLink_.empty());
    return c;
}

void ConsentViewController::OpenPolicy() {
    // An empty link returns before the service is asked, and a successful Open returns as well, so
    // the alert below is reached on failure alone.
    if (policyLink_.empty() || platform::Services::Get().Links().Open(policyLink_)) return;
    AlertViewController::Show(&gameObject(), engine::Localization::Instance().Get("UI.LinkFailed"));
}

void ConsentViewController::Answer(bool granted) {
    // The callback is taken out of the member first, so a second tap finds it empty and one form
    // gives at most one answer. The explicit null is needed because a moved-from std::function is
    // left in an unspecified state.
    auto answer = std::move(answer_);
    answer_ = nullptr;
    if (!answer) return;  // answered already
    engine::GameObject::Destroy(&gameObject());
    // Called last and from a local, so it does not depend on the form still existing and is free
    // to open another view.
    answer(granted);
}

}  // namespace game
