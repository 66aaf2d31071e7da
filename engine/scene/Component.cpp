/*
 * Passes a component's requests on to its owner and that object's world, which runs the enable
 * callbacks and the routines. owner_ is null until the object attaches the component, so calls
 * that reach through it cannot be made from a constructor.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->world().BumpStructure();
    // Under an inactive object only the flag changes; GameObject::UpdateActiveInHierarchy hands
    // the component to the world once the object turns active.
    if (!owner_->activeInHierarchy()) return;
    if (enabled)
        owner_->world().Enable(this);
    else
        owner_->world().Disable(this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_->activeInHierarchy() || destroying_ || owner_->IsDestroying()) {
        log::Errorf("A timed sequence cannot start on {}: the object is inactive or destroyed",
                    owner_->Path());
        return {};
    }
    return owner_->world().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    owner_->world().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    owner_->world().routines().StopAll(this);
}

}  // namespace engine
