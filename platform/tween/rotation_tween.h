#pragma once
// A tween of a rotation, to Euler angles in one of four modes or to a quaternion (the shortest way).
// Speed-based rotations read their duration as degrees per second.
#include <functional>

#include "platform/core/enum_names.h"
#include "platform/math/quaternion.h"
#include "platform/tween/tween.h"

namespace engine {

enum class RotateMode {
    Fast,           // the shortest way to the end rotation, never more than 180 degrees
    FastBeyond360,  // the Euler angles from start to end as given: (0, 360, 0) from rest is a full turn
    WorldAxisAdd,   // the angles are added about the axes of the space the rotation lives in
    LocalAxisAdd,   // the angles are added about the object's own axes
};

class RotationTween final : public Tween {
public:
    RotationTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                  const Vector3& endEuler, float duration, RotateMode mode);
    // To a quaternion, the shortest way (relative: the end is applied after the start).
    RotationTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                  const Quaternion& end, float duration);

private:
    bool Startup() override;
    void Render(int loop, float eased) override;
    float SpeedDistance() const override;

    std::function<Quaternion()> getter_;
    std::function<void(Quaternion)> setter_;
    RotateMode mode_;
    bool toQuaternion_;
    Vector3 endEuler_;
    Quaternion endRotation_;
    Quaternion start_;
    Vector3 startEuler_, change_;  // Euler modes
    Vector3 axis_;                 // Fast: start to end as an angle about an axis (in the start's frame)
    float angle_ = 0.0f;
};

}  // namespace engine

CLOCKRUN_ENUM_NAMES(engine::RotateMode, {0, "Fast"}, {1, "FastBeyond360"}, {2, "WorldAxisAdd"},
                    {3, "LocalAxisAdd"})
