#pragma once
// A keyframed animation of an object's scale, rotation and colour, played by an Animator.
// Keys are linear in between; a looping controller starts again after its last key.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

namespace engine {

struct AnimationKey {
    float time = 0;           // seconds from the start of the cycle
    Vec3 scale{1, 1, 1};      // multiplies the object's own scale
    float rotation = 0;       // degrees added to the object's own rotation
    Color color{1, 1, 1, 1};  // multiplies the object's own colour
};

class AnimatorController {
  public:
    std::string name;
    std::vector<AnimationKey> keys;  // in time order
    bool loop = true;

    // The time of the last key (0 without keys).
    float Length() const;
    // The pose at `time` seconds since the start (wrapped when looping, held at the end else).
    AnimationKey Sample(float time) const;
};

}  // namespace engine
