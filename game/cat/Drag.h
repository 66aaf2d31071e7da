#pragma once
// The touch component of a part object: a finger that goes down on the part drags it, and the
// start, every move and the end are reported to whoever placed it. The cat sets the callbacks
// when it places the part; background parts get none.
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
struct PointerEvent;
}

namespace game {

class CatParts;

class Drag : public engine::Component {
  public:
    using OnStartMove = std::function<void(CatParts& catParts, float touchX, float touchY)>;
    using OnMove = std::function<void(CatParts& catParts, float touchX, float touchY, float moveX,
                                      float moveY)>;
    using OnEndMove = std::function<void(CatParts& catParts, float touchX, float touchY)>;
    using Event = std::function<void()>;

    CatParts* catParts = nullptr;
    // The drag has passed the threshold in this touch (still true while the end is reported).
    bool isMoving = false;
    engine::Vec3 startPosition{};
    // The finger's world point at the last move step; kept from one touch to the next.
    float x = 0;
    float y = 0;
    bool isDontMove = false;
    float Threshold = 0.1f;
    OnStartMove onStartMove;
    OnMove onMove;
    OnEndMove onEndMove;
    Event onEventStartMove;
    Event onEventMove;
    Event onEventEndMove;

    // Moves this part along with the one being dragged (not when it is that one).
    void OnSetMouseDrag(float moveX, float moveY);
    void SetMove(float moveX, float moveY);
    void EndMove();

  protected:
    void Awake() override;
    void Start() override;
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerHeld(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

  private:
    // The screen point as a world point at this part's depth.
    engine::Vec3 WorldPoint(engine::Vec2 screen) const;
    void DragStep(engine::Vec2 screen);
    // Moves the part in the world and keeps its record (and a nod's rest pose) with it.
    void MoveBy(float moveX, float moveY);

    bool touching_ = false;
};

}  // namespace game
