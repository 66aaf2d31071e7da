/*
 * Puts up a card with a paw inside a ring and lets the caller fill the ring as work advances.
 * Build lays two equal rings over each other, a pale track and a coloured one of type Filled, and
 * keeps the second in imageProgress. Show returns the controller, or null if the view could not be
 * made; the caller then feeds SetProgress and ends with Dismiss, since Build wires no button to
 * it.
 */
#include "game/popup/OverlayViewController.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/popup/PopupViews.h"

namespace game {

namespace {

engine::GameObject* Build(engine::World&, engine::GameObject* parent) {
    engine::GameObject* root = kit::PopupRoot(parent, "OverlayView", false);
    auto* c = root->AddComponent<OverlayViewController>();

    engine::GameObject* card = kit::Card(root, {560, 560});

    engine::GameObject* track = kit::Node(card, "Track");
    kit::Place(track, {0.5f, 0.5f}, {0, 50}, {300, 300});
    auto* trackImage = track->AddComponent<engine::Image>();
    // The transparent middle leaves room for the paw: the ring runs from radius 149 in to 123, and
    // the 140 square reaches at most 99 from its centre.
    trackImage->SetPicture(PopupArt::Circle(300, {0, 0, 0, 0}, {246, 222, 210, 255}, 26));
    trackImage->SetRaycastTarget(false);

    engine::GameObject* fill = kit::Node(card, "Progress");
    kit::Place(fill, {0.5f, 0.5f}, {0, 50}, {300, 300});
    c->imageProgress = fill->AddComponent<engine::Image>();
    c->imageProgress->SetPicture(PopupArt::Circle(300, {0, 0, 0, 0}, {250, 118, 142, 255}, 26));
    c->imageProgress->SetType(engine::Image::Type::Filled);
    c->imageProgress->SetFillMethod(engine::Image::FillMethod::Radial360);
    c->imageProgress->SetFillOrigin(2);
    c->imageProgress->SetFillAmount(0);
    c->imageProgress->SetRaycastTarget(false);

    engine::GameObject* paw = kit::Node(card, "Paw");
    kit::Place(paw, {0.5f, 0.5f}, {0, 50}, {140, 140});
    auto* pawImage = paw->AddComponent<engine::Image>();
    pawImage->SetPicture(PopupArt::Paw(140, {250, 128, 150, 255}));
    pawImage->SetRaycastTarget(false);

    auto* label = kit::KeyLabel(card, "Label", "UI.Recording", 46, kit::colors::Ink, true);
    kit::Place(&label->gameObject(), {0.5f, 0}, {0, 90}, {480, 70});
    kit::FitOneLine(label, 46);
    return root;
}

}  // namespace

void OverlayViewController::RegisterPrefab() {
    if (!engine::World::HasPrefab(PREFAB)) engine::World::RegisterPrefab(PREFAB, Build);
}

OverlayViewController* OverlayViewController::Show(engine::GameObject* parent) {
    return ShowPopup<OverlayViewController>(PREFAB, parent, RegisterPrefab);
}

void OverlayViewController::SetProgress(float progress) {
    // Sets the fill at once, without easing: 0.4 shows 0.4 of the ring and 1.3 a full one.
    if (imageProgress) imageProgress->SetFillAmount(std::min(progress, 1.0f));
}

void OverlayViewController::Dismiss() {
    engine::GameObject::Destroy(&gameObject());
}

}  // namespace game
