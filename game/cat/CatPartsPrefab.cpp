/*
 * Places a picture part from its record and swings it while the head nods. Start sets depth,
 * position, picture, sorting and collider. The main head turns itself in Update, then passes the
 * same pivot, axis and angle to progressCatPartsPrefebAnim; SetCatPartsPrefebAnim takes those
 * values and turns a part that follows the head. StartCatPartsAnim saves the rest pose as a local
 * position in the record, and EndCatPartsAnim puts it back, while the component's own
 * startPosition is in world space.
 */
#include "game/cat/CatPartsPrefab.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Preferences.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/cat/CatPartsComponent.h"

namespace game {

namespace {
constexpr int kMainHead = static_cast<int>(CatPartsSubItemType::MainHead);
// Start and MoveCatPartsAnim both put the pivot this far below the head, so a moved head keeps the
// same swing.
constexpr float kPivotDrop = 0.8f;
}  // namespace

float CatPartsPrefab::Depth(int type, int group) {
    // Past 99999 the five-digit fraction would go negative. Type 14, group 100000 gives extra 1
    // and so 14 - 0.00001 * 0.5 = 13.999995.
    if (group > 99999) {
        // Nearer with every group, and never as near as the next smaller type's farthest part.
        const double extra = static_cast<double>(group) - 99999.0;
        return static_cast<float>(type - 0.00001 * (extra / (extra + 1.0)));
    }
    // The zero padding keeps the order: group 99990 of type 14 reads 14.00009, where a bare 9
    // would read 14.9.
    const std::string text = fmt::format("{}.{:05}", type, 99999 - group);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<float>(value);
}

// The cases are CatPartsSubItemType values as numbers. A type not listed here stays still while
// the head nods.
bool CatPartsPrefab::IsHeadFollower(int t) {
    switch (t) {
        case 4:
        case 5:
        case 6:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 27:
        case 28:
        case 29:
        case 31:
        case 39:
        case 40:
            return true;
        default:
            return false;
    }
}

void CatPartsPrefab::Awake() {
    // Start overwrites the position and adds the record's height to this one, so it has to be read
    // earlier.
    createdY_ = transform().position().y;
}

void CatPartsPrefab::Start() {
    gameObject().SetTag("CatParts");
    catParts = CatPartsOf(&gameObject());
    // Without a record nothing is placed, and started() stays false.
    if (!catParts) return;
    const int type = static_cast<int>(catParts->catPartsSubItemType);
    const float z = Depth(type, catParts->catPartsGroup);
    if (catParts->catPartsKindType == CatPartsKindType::Bg)
        transform().SetPosition({0, 0, z});
    else
        transform().SetPosition({catParts->positionX, createdY_ + catParts->positionY, z});

    sr = GetComponent<engine::SpriteRenderer>();
    if (!sr) sr = gameObject().AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(catParts->sp);

    auto* group = GetComponent<engine::SortingGroup>();
    if (!group) group = gameObject().AddComponent<engine::SortingGroup>();
    group->SetSortingLayerName("Parts");
    group->SetSortingOrder(catParts->catPartsGroup);

    // A fixed part gets no collider here. The picture is set above, before the collider is fitted
    // to it.
    if (!catParts->isFixed && !GetComponent<engine::BoxCollider2D>())
        gameObject().AddComponent<engine::BoxCollider2D>()->FitToSprite();

    // Half of rotateAngle is already used up, so the first swing covers 5 of 10 and the later ones
    // 10 each, which centres the nod on the rest pose.
    if (type == kMainHead) {
        isPivot = true;
        rotateAngle = 10;
        currentRotateAngle = 5;
    } else {
        currentRotateAngle = rotateAngle * 0.5f;
    }
    startPosition = transform().position();
    rotatePivot = {startPosition.x, startPosition.y - kPivotDrop, startPosition.z};
    placed_ = true;
    // A nod started before the part was placed rests where it has just been put.
    if (startRotateAnim) {
        const auto p = transform().localPosition();
        catParts->startPosition = {p.x, p.y, p.z};
    }
}

// The setting is read only here, so a change to it counts from the next start. The current
// position becomes the rest pose, so a running nod has to be ended before it is started again.
void CatPartsPrefab::StartCatPartsAnim() {
    isOnCatPartsAnim = engine::Preferences::Instance().GetInt("SettingCatPartsAnim", 1) == 1;
    direct = 0;
    currentRotateAngle = rotateAngle * 0.5f;
    if (catParts) {
        const auto p = transform().localPosition();
        catParts->startPosition = {p.x, p.y, p.z};
    }
    startRotateAnim = true;
}

void CatPartsPrefab::EndCatPartsAnim() {
    // The record holds a rest pose for this part only once a nod has started, so the flag is
    // cleared last.
    if (startRotateAnim && catParts) {
        const auto& p = catParts->startPosition;
        transform().SetLocalPosition({p[0], p[1], p[2]});
    }
    transform().SetLocalRotation(0);
    startRotateAnim = false;
}

void CatPartsPrefab::SetCatPartsPrefebAnim(CatParts& sender, engine::Vec3 point, engine::Vec3 axis,
                                           float angle) {
    // A part placed while the head nods has no rest pose to return to, so it stays still
    // until the nod is started again.
    if (!startRotateAnim) return;
    if (!catParts || sender.catPartsSubItemType != CatPartsSubItemType::MainHead) return;
    if (!IsHeadFollower(static_cast<int>(catParts->catPartsSubItemType))) return;
    transform().RotateAround(point, axis, angle);
}

void CatPartsPrefab::MoveCatPartsAnim(float /*moveY*/) {
    if (!isPivot) return;
    // Below the head at rest: the head's own position is off to one side while it swings.
    auto p = transform().position();
    // The rest pose is local to the container. Taking it through the parent gives the world
    // position even after the cat has slid.
    if (startRotateAnim && catParts)
        if (const engine::Transform* parent = transform().parent()) {
            const auto& r = catParts->startPosition;
            p = parent->TransformPoint({r[0], r[1], r[2]});
        }
    rotatePivot = {p.x, p.y - kPivotDrop, p.z};
}

bool CatPartsPrefab::FollowDrag(engine::Vec3 localDelta, engine::Vec3 worldDelta) {
    // The pivot is in world space and the rest pose is local, hence the two deltas. The pivot
    // moves even when no nod runs; the depth in r[2] stays.
    if (isPivot) rotatePivot = rotatePivot + worldDelta;
    if (!startRotateAnim || !catParts) return false;
    auto& r = catParts->startPosition;
    r[0] += localDelta.x;
    r[1] += localDelta.y;
    return true;
}

void CatPartsPrefab::Update() {
    if (!startRotateAnim || !isPivot || !isOnCatPartsAnim || !catParts) return;
    const float dt = engine::Time::deltaTime();
    // A zero rotateAngle would give swings of no length, and the negated tests also stop on NaN.
    if (!(dt > 0) || !(rotateAngle > 0)) return;
    // A swing that ends inside this frame turns back for the rest of the frame, so the head
    // stays between its two end angles at any frame rate instead of drifting by the overshoot.
    float left = rotateAngle * dt;
    float a = 0;
    // With rotateAngle 10, a start at 5 and a frame of 0.6 s, left is 6: 5 forward, then a turn
    // and 1 back, so a is 4. After 64 swings the rest of a very long frame is dropped.
    for (int swings = 0; left > 0 && swings < 64; ++swings) {
        if (currentRotateAngle >= rotateAngle) {
            currentRotateAngle = 0;
            direct = direct == 0 ? 1 : 0;
        }
        const float step = std::min(left, rotateAngle - currentRotateAngle);
        currentRotateAngle += step;
        a += direct == 1 ? -step : step;
        left -= step;
    }
    const engine::Vec3 axis{0, 0, 1};
    transform().RotateAround(rotatePivot, axis, a);
    const auto p = transform().position();
    // How far the turn has carried the head from where Start placed it, in world units.
    catParts->parentMoveX = p.x - startPosition.x;
    catParts->parentMoveY = p.y - startPosition.y;
    if (progressCatPartsPrefebAnim) progressCatPartsPrefebAnim(*catParts, rotatePivot, axis, a);
}

}  // namespace game
