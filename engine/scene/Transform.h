#pragma once
// Position (x, y, z), rotation about z in degrees (counter-clockwise with y up) and scale,
// relative to the parent. World values are cached and recomputed only after a change above.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec3 s);

    Vec3 position() const { return Vec3{World().tx, World().ty, World().tz}; }
    float rotation() const;  // world rotation in degrees
    Vec3 lossyScale() const;
    void SetPosition(Vec3 worldPosition);
    void SetRotation(float worldDegrees);

    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
    // Turns the transform about a world point. Only the z axis exists in 2D: axis (0,0,1) turns
    // counter-clockwise for positive degrees, (0,0,-1) clockwise; other axes are logged and
    // ignored.
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    Vec3 TransformPoint(Vec3 local) const { return World().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return World().Inverse().Apply(world); }

    const Affine& World() const;
    // Bumped every time this transform's world value is recomputed; cheap change detection.
    std::uint32_t worldVersion() const { return worldVersion_; }

  private:
    friend class GameObject;
    friend class World;
    void MarkDirty();

    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    mutable Affine world_{};
    mutable float worldRotation_ = 0;
    mutable Vec3 worldScale_{1, 1, 1};
    mutable bool dirty_ = true;
    mutable std::uint32_t worldVersion_ = 0;
};

}  // namespace engine
