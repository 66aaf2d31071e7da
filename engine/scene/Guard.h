#pragma once
// Calls into game code so that a throwing handler ends there, is logged, and the frame goes on.
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine::detail {

template <typename F>
void Guarded(const Component* c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        log::Errorf("{} of a component on {} failed: {}", what, c->gameObject().Path(), e.what());
    } catch (...) {
        log::Errorf("{} of a component on {} failed", what, c->gameObject().Path());
    }
}

}  // namespace engine::detail
