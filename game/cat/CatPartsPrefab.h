#pragma once
// The picture part's own component: its start-up places it (depth, position, picture, sorting,
// touch collider) and its handlers take part in the cat's animations.
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class CatParts;

class CatPartsPrefab : public engine::Component {
  public:
    using ProgressCatPartsPrefebAnim =
        std::function<void(CatParts& catParts, engine::Vec3 point, engine::Vec3 axis, float angle)>;

    CatParts* catParts = nullptr;
    bool isPivot = false;
    engine::Vec3 startPosition{};
    engine::Vec3 rotatePivot{};
    float rotateAngle = 10;
    float currentRotateAngle = 0;
    int direct = 0;
    bool startRotateAnim = false;
    bool isOnCatPartsAnim = false;
    engine::SpriteRenderer* sr = nullptr;
    ProgressCatPartsPrefebAnim progressCatPartsPrefebAnim;

    // Depth of a layer: its sub item type, then "." and 99999 - group in five digits, read as a
    // number (type 14, group 3: 14.99996). Above group 99999 the depth keeps falling towards
    // the next type without reaching it, so a later placement stays nearer.
    static float Depth(int catPartsSubItemType, int catPartsGroup);
    // The layer types that turn with the head.
    static bool IsHeadFollower(int catPartsSubItemType);

    void StartCatPartsAnim();
    void EndCatPartsAnim();
    void SetCatPartsPrefebAnim(CatParts& sender, engine::Vec3 point, engine::Vec3 axis,
                               float angle);
    void MoveCatPartsAnim(float moveY);
    // A drag moved the part by these amounts (local to its container, and in the world): the
    // rest pose of a running nod and the head's pivot move with it. True while the nod keeps a
    // rest pose for the part, which is then the part's stored position.
    bool FollowDrag(engine::Vec3 localDelta, engine::Vec3 worldDelta);

    // True once the start-up has placed the part.
    bool started() const { return placed_; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    float createdY_ = 0;
    bool placed_ = false;
};

}  // namespace game
