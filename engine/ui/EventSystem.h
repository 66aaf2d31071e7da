#pragma once
// Pointer events for UI controls. Once per frame, right after the input step, the pointer is
// cast against every canvas (screen-space ones on top, the later-drawn graphic first); the
// control under it gets press, release, click, drag and enter/exit. A pointer that goes down on
// any raycast-target graphic belongs to the UI and does not reach the world's colliders.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class Canvas;
class Component;
class GameObject;
class Graphic;
class World;

struct UiPointerEvent {
    Vec2 screen{};       // where the pointer is now (pixels, origin top-left)
    Vec2 pressScreen{};  // where it went down
    Vec2 delta{};        // movement since the last event
};

// Implemented by components of the control (or of an object above the hit graphic).
class UiPressHandler {
  public:
    virtual ~UiPressHandler() = default;
    virtual void OnUiPress(const UiPointerEvent&) {}
    virtual void OnUiRelease(const UiPointerEvent&) {}
};
class UiClickHandler {
  public:
    virtual ~UiClickHandler() = default;
    virtual void OnUiClick(const UiPointerEvent&) = 0;
};
class UiDragHandler {
  public:
    virtual ~UiDragHandler() = default;
    virtual void OnUiBeginDrag(const UiPointerEvent&) {}
    virtual void OnUiDrag(const UiPointerEvent&) = 0;
    virtual void OnUiEndDrag(const UiPointerEvent&) {}
};
class UiHoverHandler {
  public:
    virtual ~UiHoverHandler() = default;
    virtual void OnUiEnter() {}
    virtual void OnUiExit() {}
};
// The selected control (an active input field) hears when a press lands anywhere else.
class UiSelectHandler {
  public:
    virtual ~UiSelectHandler() = default;
    virtual void OnUiDeselect() = 0;
};

class UiEventSystem {
  public:
    static UiEventSystem& Instance();
    // Installs the frame hook, the hit test and the screen-rectangle hook on the running engine
    // (once per engine).
    static void EnsureFor(World& world);

    // Raycast-target graphics under the point over every canvas, top-most first.
    std::vector<Graphic*> RaycastAll(Vec2 screen) const;
    bool IsOverUi(Vec2 screen) const { return !RaycastAll(screen).empty(); }

    // The frame's pointer step (the engine hook calls it; tests may call it directly).
    void Process();
    // Pointer steps without the engine's input (unit tests of controls).
    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);

    void SetSelected(Component* c, UiSelectHandler* handler);
    Component* selected() const;
    // Movement in screen pixels before a press becomes a drag.
    float dragThreshold = 12;

  private:
    struct Target {
        Weak<Component> component;
        template <typename H>
        H* As() const {
            return component ? dynamic_cast<H*>(component.Get()) : nullptr;
        }
    };
    template <typename H>
    static Target Find(GameObject* from);
    void UpdateHover(GameObject* hit);
    GameObject* TopHit(Vec2 screen) const;

    bool down_ = false, dragging_ = false, eligibleForClick_ = false;
    Vec2 pressPos_{}, lastPos_{};
    Target press_, click_, drag_;
    std::vector<Weak<Component>> hover_;
    Weak<Component> selected_;
    UiSelectHandler* selectedHandler_ = nullptr;
    // Held by the hook the running engine keeps: expires with that engine.
    std::weak_ptr<int> installed_;
};

}  // namespace engine
