#pragma once
// Start-up of an overlay-text part as far as the cat needs it: tagged, placed in the text layer
// at its depth, and showing its stored text in its stored colour, weight and size. Editing the
// text comes with the text part's own component.
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class CatParts;

class OverlayTextPart : public engine::Component {
  public:
    static constexpr float MIN_WIDTH = 200, MIN_HEIGHT = 100;
    static constexpr float MAX_WIDTH = 900, MAX_HEIGHT = 600;

    // Depth of a text part: "0." and 99999 - group in at least five digits, read as a number;
    // above group 99999 a later group still lies nearer.
    static float Depth(int catPartsGroup);
    // Font size of a size code: 1 -> 60, 2 -> 90, else 36.
    static float FontSize(int overTextSize);

    engine::Text* text = nullptr;
    bool initialized = false;

  protected:
    void Awake() override;
    void Start() override;

  private:
    float createdY_ = 0;
};

}  // namespace game
