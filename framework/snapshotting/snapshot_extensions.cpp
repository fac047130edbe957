/*
 * Moves a live transform towards a snapshot, one function per component. Each picks the world or
 * local helper in Extensions, and the two Lerp overloads combine them according to their flags.
 */
#include "framework/snapshotting/snapshot_extensions.h"

#include "framework/core/transform_extensions.h"

namespace Tovrin::Karrow::Common::Snapshotting::SnapshotExtensions {

engine::Vector3 LerpPosition(engine::Transform& transform, const Snapshot& target, float t, Space space) {
    // Without this check an invalid space would fall into the local branch below.
    CheckSpace(space, "space");
    return space == Space::World ? Extensions::LerpPosition(transform, target.Position, t)
                                 : Extensions::LerpLocalPosition(transform, target.Position, t);
}

engine::Quaternion SlerpRotation(engine::Transform& transform, const Snapshot& target, float t, Space space) {
    CheckSpace(space, "space");
    return space == Space::World ? Extensions::SlerpRotation(transform, target.Rotation, t)
                                 : Extensions::SlerpLocalRotation(transform, target.Rotation, t);
}

// Takes no space, since scale is only ever blended as the local one.
engine::Vector3 LerpLocalScale(engine::Transform& transform, const Snapshot& target, float t) {
    return Extensions::LerpLocalScale(transform, target.Scale, t);
}

// Drops the values the component functions return. A component that is switched off is left alone
// and its space is not checked.
void Lerp(engine::Transform& transform, const Snapshot& target, float t, bool lerpPosition,
          Space positionSpace, bool slerpRotation, Space rotationSpace, bool lerpLocalScale) {
    if (lerpPosition) LerpPosition(transform, target, t, positionSpace);
    if (slerpRotation) SlerpRotation(transform, target, t, rotationSpace);
    if (lerpLocalScale) LerpLocalScale(transform, target, t);
}

void Lerp(engine::Transform& transform, const Snapshot& target, float t, Space space, bool lerpPosition,
          bool slerpRotation, bool lerpLocalScale) {
    // The bool after t selects the overload with separate spaces; a Space there would call this
    // one again without end.
    Lerp(transform, target, t, lerpPosition, space, slerpRotation, space, lerpLocalScale);
}

}  // namespace Tovrin::Karrow::Common::Snapshotting::SnapshotExtensions
