/*
 * Wraps the PURRLOT_VERSION macro, so callers need only the function.
 */
#include "engine/core/Version.h"

namespace engine {
const char* Version() {
    return PURRLOT_VERSION;
}
}  // namespace engine
