#pragma once
// Transform helpers: replacing one coordinate, poses, clamped interpolation towards a target,
// resetting position and rotation, and moving one local coordinate towards zero.
#include "platform/scene/transform.h"

namespace Tovrin::Karrow::Common {

struct Pose {
    engine::Vector3 position;
    engine::Quaternion rotation;
};

namespace Extensions {

void SetLocalPosX(engine::Transform& transform, float x);
void SetLocalPosY(engine::Transform& transform, float y);
void SetLocalPosZ(engine::Transform& transform, float z);
void SetWorldPosX(engine::Transform& transform, float x);
void SetWorldPosY(engine::Transform& transform, float y);
void SetWorldPosZ(engine::Transform& transform, float z);
// World position and rotation.
void SetPose(engine::Transform& transform, const Pose& pose);

// t clamped to [0, 1]; sets current + t * (target - current) and returns it.
engine::Vector3 LerpPosition(engine::Transform& transform, const engine::Vector3& target, float t);
engine::Vector3 LerpLocalPosition(engine::Transform& transform, const engine::Vector3& target, float t);
engine::Vector3 LerpLocalScale(engine::Transform& transform, const engine::Vector3& target, float t);
// Sets the spherical interpolation from the current rotation to target (t clamped) and returns it.
engine::Quaternion SlerpRotation(engine::Transform& transform, const engine::Quaternion& target, float t);
engine::Quaternion SlerpLocalRotation(engine::Transform& transform, const engine::Quaternion& target,
                                      float t);

void ResetWorldPosRot(engine::Transform& transform);
void ResetLocalPosRot(engine::Transform& transform);

void MoveLocalXTowardsZero(engine::Transform& transform, float delta);
void MoveLocalYTowardsZero(engine::Transform& transform, float delta);
void MoveLocalZTowardsZero(engine::Transform& transform, float delta);

}  // namespace Extensions
}  // namespace Tovrin::Karrow::Common
