/*
 * Measures a smoothed frame time and writes it to a text in each LateUpdate, after Update has
 * taken in the current frame. Attach builds the readout on a given canvas, and AttachOverlay makes
 * a lasting canvas for it first.
 */
#include "game/ui/FPSCheck.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game {

std::string FPSCheck::Format(float deltaSeconds) {
    // The average starts at zero, and this branch keeps it out of the division. A value of 0.02
    // gives "20.0ms (50fps)".
    if (deltaSeconds <= 0) return "0.0ms (0fps)";
    return fmt::format("{:.1f}ms ({:.0f}fps)", deltaSeconds * 1000.0f, 1.0f / deltaSeconds);
}

FPSCheck* FPSCheck::Attach(engine::GameObject* canvas) {
    engine::GameObject* go = engine::GameObject::Create("FPSCheck", canvas);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({420, 60});
    rt->SetAnchoredPosition({16, -16});
    auto* t = go->AddComponent<engine::Text>();
    t->SetFontSize(34);
    t->SetBold(true);
    t->SetColor({0.2f, 0.2f, 0.2f, 0.85f});
    t->SetWrap(false);
    t->SetRaycastTarget(false);
    // Added after the text, because Awake looks the text up once.
    return go->AddComponent<FPSCheck>();
}

FPSCheck* FPSCheck::AttachOverlay() {
    // The canvas survives scene changes, so a later call finds it by name and returns its readout
    // instead of stacking a second one.
    if (engine::GameObject* existing = engine::GameObject::Find("/FPSCanvas")) {
        return existing->GetComponentInChildren<FPSCheck>();
    }
    engine::GameObject* root = engine::GameObject::Create("FPSCanvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>()->SetSortingOrder(10000);
    root->DontDestroyOnLoad();
    return Attach(root);
}

void FPSCheck::Awake() {
    text = gameObject().GetComponent<engine::Text>();
}

void FPSCheck::Update() {
    // Each frame closes a tenth of the gap to the newest time, which calms the display. From zero,
    // steady frames of 20 ms give 2, 3.8 and 5.42 ms, so the first readings are low. Unscaled time
    // keeps the readout independent of the game's time scale.
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
}

void FPSCheck::LateUpdate() {
    if (text) text->SetText(Format(deltaTime));
}

}  // namespace game
