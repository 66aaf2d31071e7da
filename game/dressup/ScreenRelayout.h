#pragma once
// Lays the dress-up screen out again when the view changes size (a resized window), keeping
// what the player has done: the cat and its texts, the selected kind, the panel's state, an
// open popup. The screen's sizes that its layout computes once (the panel's rows, the grid's
// cells, the save-slot cells, the distances the cat, the panel and the can slide, the text
// layer's scale, the background's wide-screen scale) follow the new canvas.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class MainCanvas;

class ScreenRelayout : public engine::Component {
  public:
    // The save-slot cell `i` (0 to 2) of a slot layer `itemH` high: its top-left offset from
    // the layer's top-left corner and its size, in canvas units.
    struct Box {
        engine::Vec2 position, size;
    };
    static Box SlotCell(int i, float itemH);

    MainCanvas* main = nullptr;
    engine::GameObject* kindBg = nullptr;
    engine::GameObject* kindView = nullptr;
    engine::GameObject* slotPanel = nullptr;

    // The view size the screen is laid out for (the screen's size when it was built).
    int laidOutWidth = 0, laidOutHeight = 0;

    // Lays the screen out for the screen's size now.
    void Relayout();

  protected:
    void Update() override;
};

}  // namespace game
