/*
 * Keeps local values as the truth and derives world values on demand. Setters store a local value
 * and mark the subtree dirty; World() then recomputes from the topmost dirty ancestor downwards.
 * World-space setters convert their argument into the parent's space and go through the local
 * setters.
 */
#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::MarkDirty() {
    // A clean transform always has a clean parent, so a dirty one has only dirty descendants.
    if (dirty_) return;
    dirty_ = true;
    for (std::size_t i = 0; i < owner_.childCount(); ++i) owner_.child(i)->transform_.MarkDirty();
}

const Affine& Transform::World() const {
    if (dirty_) {
        const Affine local = Affine::Trs(localPosition_, localRotation_, localScale_);
        if (const Transform* p = parent()) {
            // This call must come first: it refreshes the parent's cached rotation and scale,
            // which the next lines read directly.
            world_ = p->World() * local;
            worldRotation_ = p->worldRotation_ + localRotation_;
            const Vec3 ps = p->worldScale_;
            worldScale_ = {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
            worldScale_ = localScale_;
        }
        dirty_ = false;
        // MarkDirty leaves the version alone, so a change shows in it only after some world value
        // has been read.
        ++worldVersion_;
    }
    return world_;
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
}

float Transform::rotation() const {
    World();
    return worldRotation_;
}

Vec3 Transform::lossyScale() const {
    World();
    return worldScale_;
}

void Transform::SetPosition(Vec3 worldPosition) {
    if (const Transform* p = parent())
        SetLocalPosition(p->World().Inverse().Apply(worldPosition));
    else
        SetLocalPosition(worldPosition);
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* p = parent();
    // With the parent at 30 degrees, a world rotation of 90 is stored as 60.
    SetLocalRotation(p ? worldDegrees - p->rotation() : worldDegrees);
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    if (std::fabs(axis.x) > 1e-6f || std::fabs(axis.y) > 1e-6f || axis.z == 0) {
        static bool warned = false;
        if (!warned) log::Errorf("RotateAround: only the z axis turns in 2D (ignored)");
        warned = true;
        return;
    }
    // Only the sign of axis.z counts, not its length. Turning (3,0) by 90 degrees about (1,0)
    // gives dx = 2, dy = 0 and so (1,2); the object's own rotation grows by the same angle.
    const float a = (axis.z > 0 ? degrees : -degrees) * kDegToRad;
    const float cs = std::cos(a), sn = std::sin(a);
    const Vec3 p = position();
    const float dx = p.x - point.x, dy = p.y - point.y;
    SetPosition({point.x + cs * dx - sn * dy, point.y + sn * dx + cs * dy, p.z});
    SetRotation(rotation() + (axis.z > 0 ? degrees : -degrees));
}

}  // namespace engine
