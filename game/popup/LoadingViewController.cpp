/*
 * Builds the loading cover and animates it from the frame clock. Show remembers the new cover in a
 * static weak reference, and Dismiss destroys whatever that refers to, so no instance has to be
 * passed around. Update finds the animated parts by name, so the names given in the builder must
 * match.
 */
#include "game/popup/LoadingViewController.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/popup/PopupViews.h"

namespace game {

namespace {

engine::GameObject* Build(engine::World&, engine::GameObject* parent) {
    engine::GameObject* root = kit::Node(parent, "LoadingView");
    kit::Fill(root);
    kit::SolidImage(root, {1.0f, 0.93f, 0.90f, 1});  // covers and swallows taps
    root->AddComponent<LoadingViewController>();

    engine::GameObject* paw = kit::Node(root, "Paw");
    kit::Place(paw, {0.5f, 0.5f}, {0, 80}, {220, 220});
    auto* pawImage = paw->AddComponent<engine::Image>();
    pawImage->SetPicture(PopupArt::Paw(220, {250, 128, 150, 255}));
    pawImage->SetRaycastTarget(false);

    for (int i = 0; i < 3; ++i) {
        engine::GameObject* dot = kit::Node(root, "Dot" + std::to_string(i));
        kit::Place(dot, {0.5f, 0.5f}, {-60.0f + 60.0f * i, -110}, {34, 34});
        auto* img = dot->AddComponent<engine::Image>();
        img->SetPicture(PopupArt::Circle(34, {250, 150, 168, 255}));
        img->SetRaycastTarget(false);
    }
    return root;
}

}  // namespace

void LoadingViewController::RegisterPrefab() {
    if (!engine::World::HasPrefab(PREFAB)) engine::World::RegisterPrefab(PREFAB, Build);
}

LoadingViewController* LoadingViewController::Show(engine::GameObject* parent) {
    auto* c = ShowPopup<LoadingViewController>(PREFAB, parent, RegisterPrefab);
    // When no cover could be made, the earlier reference is kept.
    if (c) go_ = &c->gameObject();
    return c;
}

void LoadingViewController::Dismiss() {
    engine::GameObject::Destroy(go_.Get());
    go_ = nullptr;
}

void LoadingViewController::Update() {
    // The paw breathes and the dots hop one after another.
    time_ += engine::Time::deltaTime();
    if (engine::GameObject* paw = gameObject().FindChild("Paw")) {
        // The scale swings between 0.94 and 1.06, one breath taking 2π / 4, about 1.6 seconds.
        const float s = 1 + 0.06f * std::sin(time_ * 4);
        paw->transform().SetLocalScale({s, s, 1});
    }
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* dot = gameObject().FindChild("Dot" + std::to_string(i));
        if (!dot || !dot->rectTransform()) continue;
        // A cycle lasts 1 / 2.5 = 0.4 seconds, and each dot trails the one before by a quarter of
        // it, 0.1 seconds. At time 0 the second dot's phase is -0.25, which the test below treats
        // as resting.
        const float phase = std::fmod(time_ * 2.5f - i * 0.25f, 1.0f);
        // The hop fills the first 0.4 of the cycle: at phase 0.2 the sine peaks and lifts the dot
        // by 26, from -110 to -84, and from 0.4 on it rests.
        const float hop = phase > 0 && phase < 0.4f ? std::sin(phase / 0.4f * 3.14159f) * 26 : 0;
        dot->rectTransform()->SetAnchoredPosition({-60.0f + 60.0f * i, -110 + hop});
    }
}

}  // namespace game
