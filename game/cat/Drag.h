#pragma once
// The touch component of a part object: what a drag reports, and to whom. The cat sets the
// callbacks when it places the part; background parts get none.
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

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
};

}  // namespace game
