#pragma once
// One frame of the dress-up screen's panel slides (the bottom panel, the cat and the trash can
// move together): up towards the raised place or down towards the lowered one, at a speed that
// already includes the frame time, landing exactly on the target.
#include <cmath>
#include <limits>

#include "engine/core/Math.h"

namespace game {

struct SlideStep {
    engine::Vec3 position;
    bool arrived = false;
};

// `raising`: the target lies above and is reached once it is closer than `speed`; otherwise
// the target lies below and is reached once it is at most `speed` away. The arrival frame puts
// the mover exactly on the target; any other frame moves it straight towards it by `speed`.
inline SlideStep Slide(engine::Vec3 current, engine::Vec3 target, float speed, bool raising) {
    const bool arrived = raising ? target.y < current.y + speed : target.y >= current.y - speed;
    // No usable speed (no metrics yet): there is no sensible way to move, so stop on the target.
    if (arrived || !std::isfinite(speed)) return {target, true};
    const engine::Vec3 d = target - current;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (length <= speed) return {target, false};
    return {current + d * (speed / length), false};
}

// Speed of a mover whose distance is `distance` when the bottom panel covers `bottomDistance`
// at `panelSpeed` in this frame: all three arrive in the same frame.
inline float SlideSpeed(float panelSpeed, float distance, float bottomDistance) {
    if (!(bottomDistance > 0)) return std::numeric_limits<float>::infinity();
    return panelSpeed * distance / bottomDistance;
}

}  // namespace game
