#pragma once
// Snapshot operations written with the transform first: take a snapshot of it, apply one to it,
// or move it part of the way towards one. Each partial move writes the transform and returns the
// value it wrote.
#include "framework/snapshotting/snapshot.h"

namespace Tovrin::Karrow::Common::Snapshotting::SnapshotExtensions {

inline Snapshot TakeSnapshot(const engine::Transform& transform, Space positionGetSpace,
                             Space rotationGetSpace, Space scaleGetSpace) {
    return Snapshot(transform, positionGetSpace, rotationGetSpace, scaleGetSpace);
}
inline Snapshot TakeSnapshot(const engine::Transform& transform, Space getSpace, bool getLocalScale) {
    return Snapshot(transform, getSpace, getLocalScale);
}

inline void SetFromSnapshot(engine::Transform& transform, const Snapshot& snapshot, bool setPosition,
                            Space positionSetSpace, bool setRotation, Space rotationSetSpace,
                            bool setLocalScale) {
    snapshot.SetTransform(transform, setPosition, positionSetSpace, setRotation, rotationSetSpace,
                          setLocalScale);
}
inline void SetFromSnapshot(engine::Transform& transform, const Snapshot& snapshot, Space setSpace,
                            bool setPosition, bool setRotation, bool setLocalScale) {
    snapshot.SetTransform(transform, setSpace, setPosition, setRotation, setLocalScale);
}
inline void SetPositionFromSnapshot(engine::Transform& transform, const Snapshot& snapshot, Space setSpace) {
    snapshot.SetTransformPosition(transform, setSpace);
}
inline void SetRotationFromSnapshot(engine::Transform& transform, const Snapshot& snapshot, Space setSpace) {
    snapshot.SetTransformRotation(transform, setSpace);
}
inline void SetLocalScaleFromSnapshot(engine::Transform& transform, const Snapshot& snapshot) {
    snapshot.SetTransformLocalScale(transform);
}

// t is clamped to 0..1. A space other than World or Self throws, naming "space".
engine::Vector3 LerpPosition(engine::Transform& transform, const Snapshot& target, float t, Space space);
engine::Quaternion SlerpRotation(engine::Transform& transform, const Snapshot& target, float t, Space space);
engine::Vector3 LerpLocalScale(engine::Transform& transform, const Snapshot& target, float t);

// The enabled parts, in the order position, rotation, scale.
void Lerp(engine::Transform& transform, const Snapshot& target, float t, bool lerpPosition,
          Space positionSpace, bool slerpRotation, Space rotationSpace, bool lerpLocalScale);
void Lerp(engine::Transform& transform, const Snapshot& target, float t, Space space, bool lerpPosition,
          bool slerpRotation, bool lerpLocalScale);

}  // namespace Tovrin::Karrow::Common::Snapshotting::SnapshotExtensions
