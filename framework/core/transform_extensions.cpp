/*
 * Reads a transform's current value, computes a new one and writes it back through the transform's
 * setters. The interpolating functions store no start value: each call begins at the current
 * state, so repeated calls with the same amount approach the target in shrinking steps. The
 * functions that move a coordinate towards zero write through the single-coordinate setters.
 */
#include "framework/core/transform_extensions.h"

#include "framework/core/value_extensions.h"

namespace Tovrin::Karrow::Common::Extensions {

using engine::Mathf;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// The transform takes a whole vector, so the current position is read first and handed back with
// one coordinate replaced.
void SetLocalPosX(Transform& t, float x) {
    t.SetLocalPosition(WithX(t.localPosition(), x));
}
void SetLocalPosY(Transform& t, float y) {
    t.SetLocalPosition(WithY(t.localPosition(), y));
}
void SetLocalPosZ(Transform& t, float z) {
    t.SetLocalPosition(WithZ(t.localPosition(), z));
}
// Works on the world coordinate, so under a rotated parent more than one local coordinate may
// change.
void SetWorldPosX(Transform& t, float x) {
    t.SetPosition(WithX(t.position(), x));
}
void SetWorldPosY(Transform& t, float y) {
    t.SetPosition(WithY(t.position(), y));
}
void SetWorldPosZ(Transform& t, float z) {
    t.SetPosition(WithZ(t.position(), z));
}

void SetPose(Transform& t, const Pose& pose) {
    t.SetPositionAndRotation(pose.position, pose.rotation);
}

Vector3 LerpPosition(Transform& t, const Vector3& target, float amount) {
    const Vector3 current = t.position();
    // Clamping prevents overshoot: from 0 towards 10, amount 0.25 gives 2.5 and amount 1.5 lands
    // on 10. A second call with 0.25 starts at 2.5 and gives 4.375.
    const Vector3 next = current + (target - current) * Mathf::Clamp01(amount);
    t.SetPosition(next);
    return next;
}

Vector3 LerpLocalPosition(Transform& t, const Vector3& target, float amount) {
    const Vector3 current = t.localPosition();
    const Vector3 next = current + (target - current) * Mathf::Clamp01(amount);
    t.SetLocalPosition(next);
    return next;
}

Vector3 LerpLocalScale(Transform& t, const Vector3& target, float amount) {
    const Vector3 current = t.localScale();
    const Vector3 next = current + (target - current) * Mathf::Clamp01(amount);
    t.SetLocalScale(next);
    return next;
}

Quaternion SlerpRotation(Transform& t, const Quaternion& target, float amount) {
    // The clamp keeps the result on the arc between the current rotation and target.
    const Quaternion next = Quaternion::Slerp(t.rotation(), target, Mathf::Clamp01(amount));
    t.SetRotation(next);
    return next;
}

Quaternion SlerpLocalRotation(Transform& t, const Quaternion& target, float amount) {
    const Quaternion next = Quaternion::Slerp(t.localRotation(), target, Mathf::Clamp01(amount));
    t.SetLocalRotation(next);
    return next;
}

void ResetWorldPosRot(Transform& t) {
    // Places the object at the world origin whatever its parent's pose; the scale is not written.
    t.SetPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
}

// Lines the object up with its parent's origin and orientation, leaving the local scale as it was.
void ResetLocalPosRot(Transform& t) {
    t.SetLocalPosition(Vector3::Zero());
    t.SetLocalRotation(Quaternion::Identity());
}

void MoveLocalXTowardsZero(Transform& t, float delta) {
    SetLocalPosX(t, MoveTowardsZero(t.localPosition().x, delta));
}
void MoveLocalYTowardsZero(Transform& t, float delta) {
    SetLocalPosY(t, MoveTowardsZero(t.localPosition().y, delta));
}
void MoveLocalZTowardsZero(Transform& t, float delta) {
    SetLocalPosZ(t, MoveTowardsZero(t.localPosition().z, delta));
}

}  // namespace Tovrin::Karrow::Common::Extensions
