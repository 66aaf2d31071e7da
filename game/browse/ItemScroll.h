#pragma once
// The item grid's scroll view: it runs the common set-up and nothing else; the scrolling
// itself is the engine's scroll view next to it.
#include "game/ui/BasicBehaviour.h"

namespace game {

class ItemScroll : public BasicBehaviour {
  protected:
    void Start() override { Init(); }
};

}  // namespace game
