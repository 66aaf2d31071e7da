/*
 * Turns the pointer into press, drag, click, hover and selection calls on UI components. Each
 * frame Process reads the input and feeds PointerDown, PointerMove and PointerUp. A press looks up
 * its press, click and drag targets once and keeps them until release, while hover is worked out
 * again as the pointer moves. Targets are found by casting against the canvases and climbing from
 * the top graphic to its parents. One shared instance holds all this state and is reset when it is
 * installed on a new engine.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

UiEventSystem& UiEventSystem::Instance() {
    static UiEventSystem instance;
    return instance;
}

void UiEventSystem::EnsureFor(World&) {
    Engine* engine = Engine::Current();
    UiEventSystem& self = Instance();
    // Installs once per engine. Without an engine nothing is hooked up, and the pointer steps can
    // still be called directly.
    if (!engine || !self.installed_.expired()) return;
    auto token = std::make_shared<int>(0);
    // Only the weak reference stays here; the hook below holds the token. When the engine drops
    // its hooks the token expires, and the next canvas to wake installs again.
    self.installed_ = token;
    // State left from a previous engine is forgotten without sending exit or deselect calls.
    self.down_ = self.dragging_ = self.eligibleForClick_ = false;
    self.press_ = self.click_ = self.drag_ = {};
    self.hover_.clear();
    self.selected_ = nullptr;
    self.selectedHandler_ = nullptr;
    engine->AddPreUpdateHook([token] { Instance().Process(); });
    engine->input().SetUiHitTest([](Vec2 screen) { return Instance().IsOverUi(screen); });
    engine->SetScreenRectHook([](const GameObject& o) -> std::optional<RectF> {
        const RectTransform* rt = o.rectTransform();
        const Canvas* cv = o.GetComponentInParent<Canvas>();
        if (!rt || !cv) return std::nullopt;
        return cv->ScreenRect(*rt);
    });
}

std::vector<Graphic*> UiEventSystem::RaycastAll(Vec2 screen) const {
    // A copy, so that sorting does not reorder the shared registry.
    std::vector<Canvas*> canvases = Canvas::All();
    // Drawn last comes first: overlays over world canvases, then by order, then creation.
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->IsScreenOverlay() != b->IsScreenOverlay()) return a->IsScreenOverlay();
        // Sorting layers count only between world canvases; overlays go straight to their order.
        if (!a->IsScreenOverlay() && a->sortingLayerIndex() != b->sortingLayerIndex())
            return a->sortingLayerIndex() > b->sortingLayerIndex();
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() > b->sortingOrder();
        return a->creationIndex() > b->creationIndex();
    });
    std::vector<Graphic*> out;
    for (const Canvas* c : canvases) {
        if (!c->IsActiveAndEnabled()) continue;
        auto hits = c->Raycast(screen);
        // Each canvas returns its hits top-most first, so appending them in canvas order keeps the
        // whole list sorted.
        out.insert(out.end(), hits.begin(), hits.end());
    }
    return out;
}

GameObject* UiEventSystem::TopHit(Vec2 screen) const {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}

// Climbs from the hit object to the first enabled component of the wanted kind, so a press on a
// label inside a button reaches the button. The climb ends at the nearest canvas, after checking
// that object too, so events do not pass from a nested canvas to the outer one. The target is
// empty if nothing matches.
template <typename H>
UiEventSystem::Target UiEventSystem::Find(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent()) {
        for (size_t i = 0; i < o->componentCount(); ++i) {
            Component* c = o->component(i);
            if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c)) return Target{Weak<Component>(c)};
        }
        if (o->GetComponent<Canvas>()) break;
    }
    return {};
}

// Unlike Find, this gathers all hover handlers up to the canvas, so a panel stays hovered while
// the pointer is on a button inside it. Only differences from the last set are reported, exits
// before enters.
void UiEventSystem::UpdateHover(GameObject* hit) {
    std::vector<Weak<Component>> now;
    for (GameObject* o = hit; o; o = o->parent()) {
        for (size_t i = 0; i < o->componentCount(); ++i)
            if (dynamic_cast<UiHoverHandler*>(o->component(i))) now.emplace_back(o->component(i));
        if (o->GetComponent<Canvas>()) break;
    }
    for (auto& old : hover_)
        if (old && std::find(now.begin(), now.end(), old) == now.end())
            dynamic_cast<UiHoverHandler*>(old.Get())->OnUiExit();
    for (auto& n : now)
        if (std::find(hover_.begin(), hover_.end(), n) == hover_.end())
            dynamic_cast<UiHoverHandler*>(n.Get())->OnUiEnter();
    hover_ = std::move(now);
}

void UiEventSystem::SetSelected(Component* c, UiSelectHandler* handler) {
    // The handler is a raw pointer, so it is used only while the weak reference shows its
    // component still exists. Selecting the same component again sends no deselect.
    if (selected_ && selected_.Get() != c && selectedHandler_) {
        auto* old = selectedHandler_;
        // Cleared before the call, so a handler that calls SetSelected itself is not told twice.
        selected_ = nullptr;
        selectedHandler_ = nullptr;
        old->OnUiDeselect();
    }
    selected_ = c;
    selectedHandler_ = c ? handler : nullptr;
}

Component* UiEventSystem::selected() const {
    return selected_.Get();
}

void UiEventSystem::PointerDown(Vec2 screen) {
    GameObject* hit = TopHit(screen);
    down_ = true;
    dragging_ = false;
    pressPos_ = lastPos_ = screen;
    UpdateHover(hit);
    // The three are looked up separately and may differ: a button in a scroll view takes the press
    // and click while the scroll view takes the drag.
    press_ = Find<UiPressHandler>(hit);
    click_ = Find<UiClickHandler>(hit);
    drag_ = Find<UiDragHandler>(hit);
    eligibleForClick_ = true;
    // A press anywhere else ends the selection (an input field stops editing).
    if (selected_) {
        // The press counts as inside when the hit object is the selected one or lies below it.
        // This is settled before OnUiPress, so a control that selects itself there keeps its
        // selection.
        bool inside = false;
        for (GameObject* o = hit; o && !inside; o = o->parent())
            inside = o == &selected_->gameObject();
        if (!inside) SetSelected(nullptr, nullptr);
    }
    UiPointerEvent e{screen, pressPos_, {}};
    if (auto* h = press_.As<UiPressHandler>()) h->OnUiPress(e);
}

void UiEventSystem::PointerMove(Vec2 screen) {
    if (!down_) {
        // A mouse moving without a button highlights what it is over.
        UpdateHover(TopHit(screen));
        lastPos_ = screen;
        return;
    }
    // A pointer held still sends nothing before a drag starts; during one, OnUiDrag still comes
    // with a zero delta.
    if (screen == lastPos_ && !dragging_) return;
    UiPointerEvent e{screen, pressPos_, screen - lastPos_};
    const Vec2 moved = screen - pressPos_;
    // The distance is measured in a straight line from the press. With a threshold of 12, a move
    // of (8, 8) is about 11.3 and stays a press, while (9, 8) is about 12.04 and starts a drag.
    // Without a drag target the click survives any distance, as long as the release is over the
    // same control.
    if (!dragging_ && drag_.component && std::hypot(moved.x, moved.y) >= dragThreshold) {
        dragging_ = true;
        if (auto* h = drag_.As<UiDragHandler>()) h->OnUiBeginDrag(e);
        // A drag taken by another control (a scroll view around a button) cancels the press.
        if (press_.component && press_.component.Get() != drag_.component.Get() &&
            &press_.component->gameObject() != &drag_.component->gameObject()) {
            if (auto* p = press_.As<UiPressHandler>()) p->OnUiRelease(e);
            press_ = {};
        }
        // Any drag rules out the click, even when one object handles both.
        eligibleForClick_ = false;
    }
    if (dragging_) {
        if (auto* h = drag_.As<UiDragHandler>()) h->OnUiDrag(e);
    }
    UpdateHover(TopHit(screen));
    lastPos_ = screen;
}

void UiEventSystem::PointerUp(Vec2 screen) {
    if (!down_) return;
    // Brings drag and hover up to the release point first, so the events below carry a zero delta.
    PointerMove(screen);
    UiPointerEvent e{screen, pressPos_, screen - lastPos_};
    // Handlers then run in a fixed order: release, click, end of drag.
    down_ = false;
    if (auto* h = press_.As<UiPressHandler>()) h->OnUiRelease(e);
    if (eligibleForClick_ && click_.component) {
        // Click only when released over the same control.
        Target now = Find<UiClickHandler>(TopHit(screen));
        if (now.component.Get() == click_.component.Get())
            if (auto* h = click_.As<UiClickHandler>()) h->OnUiClick(e);
    }
    if (dragging_)
        if (auto* h = drag_.As<UiDragHandler>()) h->OnUiEndDrag(e);
    dragging_ = false;
    press_ = click_ = drag_ = {};
    // Touch has no hover: leaving the screen exits everything.
    UpdateHover(nullptr);
}

void UiEventSystem::Process() {
    Input& in = Input::Current();
    const Vec2 p = in.pointerPosition();
    // Down, move and up are handled in this order, so a tap that starts and ends within one frame
    // still gives a full click.
    if (in.GetPointerDown()) PointerDown(p);
    if (down_ && (in.GetPointer() || in.GetPointerUp())) PointerMove(p);
    // Also ends a press when the pointer is no longer held but no up event was seen, so a control
    // cannot stay pressed.
    if (in.GetPointerUp() || (down_ && !in.GetPointer())) PointerUp(p);
    // Hover for a mouse with no button held. After a release clears the hover, a resting mouse
    // highlights again only once it moves.
    if (!down_ && !in.GetPointer() && !in.GetPointerUp() && p != lastPos_) PointerMove(p);
}

}  // namespace engine
