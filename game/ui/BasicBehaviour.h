#pragma once
// Base of the screen components: Init() runs the three set-up steps in a fixed order, and each
// component overrides the steps it needs and calls Init() when it starts.
#include "engine/scene/Component.h"

namespace game {

class BasicBehaviour : public engine::Component {
  public:
    virtual void Init() {
        InitVariables();
        InitUI();
        InitUISize();
    }
    virtual void InitVariables() {}
    virtual void InitUI() {}
    virtual void InitUISize() {}
};

// The empty template of a new screen component: its start runs Init and nothing else.
class NewBehaviour : public BasicBehaviour {
  protected:
    void Start() override { Init(); }
};

}  // namespace game
