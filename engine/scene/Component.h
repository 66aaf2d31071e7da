#pragma once
// A behaviour attached to a GameObject. The engine calls, on the main thread:
//   Awake       once, when the component is added to an active object (or when it first
//               becomes active in the hierarchy);
//   OnEnable    each time it becomes enabled and active in the hierarchy (right after Awake);
//   Start       once, before its first Update: in the frame after it was first enabled;
//   Update, LateUpdate every frame while enabled and active;
//   OnDisable   each time it stops being enabled and active (also before OnDestroy);
//   OnDestroy   when it is freed, at the end of the frame that destroyed it.
// Pointer callbacks reach every component of the object whose collider the pointer went down on.
// An exception thrown from any callback ends that callback only; the engine logs it.
#include <cstdint>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class GameObject;
class Transform;
struct PointerEvent;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // True from Destroy() until the component is freed at the end of the frame.
    bool IsDestroying() const { return destroying_; }
    // Start() has run.
    bool hasStarted() const { return started_; }
    std::uint64_t creationIndex() const { return creationIndex_; }

    template <typename T>
    T* GetComponent() const;

    // Timed sequences owned by this component. Starting runs the routine up to its first wait and
    // never blocks. They end when stopped, when the object becomes inactive and when the
    // component is destroyed, also when that is asked from inside the routine itself.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

    // Pointer went down on this object's collider / stays down (every later frame, wherever the
    // pointer is) / went up. Only for the primary pointer.
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerHeld(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}

    // The app goes to the background (true) or comes back (false); the app is about to quit.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class GameObject;
    friend class World;
    friend class Input;

    GameObject* owner_ = nullptr;
    std::uint64_t creationIndex_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool inUpdateList_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroying_ = false;
};

}  // namespace engine

#include "engine/scene/GameObject.h"

template <typename T>
T* engine::Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
