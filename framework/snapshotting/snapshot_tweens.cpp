/*
 * Forwards the values stored in a snapshot to the engine's tween functions. The DOOrient variants
 * pick the world or local tween from a space, and the builder uses them for its parts. Stored
 * values are passed on without conversion, so the space chosen here should match the one the
 * snapshot was taken in.
 */
#include "framework/snapshotting/snapshot_tweens.h"

namespace Tovrin::Karrow::Common::Snapshotting {

engine::TweenHandle DOMove(engine::Transform& target, const Snapshot& snapshot, float duration,
                           bool snapping) {
    return engine::Tweens::Move(target, snapshot.Position, duration, snapping);
}

// With a stored position of (0, 2, 0) and an unrotated, unscaled parent at (10, 0, 0), this ends
// at world (10, 2, 0), whereas DOMove ends at (0, 2, 0).
engine::TweenHandle DOLocalMove(engine::Transform& target, const Snapshot& snapshot, float duration,
                                bool snapping) {
    return engine::Tweens::LocalMove(target, snapshot.Position, duration, snapping);
}

engine::TweenHandle DOOrientPosition(engine::Transform& target, const Snapshot& snapshot, Space space,
                                     float duration, bool snapping) {
    // Must come first: the choice below treats anything other than Self as World, so a stray value
    // such as 2 would otherwise run as a world move.
    CheckSpace(space, "space");
    return space == Space::Self ? DOLocalMove(target, snapshot, duration, snapping)
                                : DOMove(target, snapshot, duration, snapping);
}

engine::TweenHandle DORotateQuaternion(engine::Transform& target, const Snapshot& snapshot, float duration) {
    return engine::Tweens::RotateQuaternion(target, snapshot.Rotation, duration);
}

engine::TweenHandle DOLocalRotateQuaternion(engine::Transform& target, const Snapshot& snapshot,
                                            float duration) {
    return engine::Tweens::LocalRotateQuaternion(target, snapshot.Rotation, duration);
}

engine::TweenHandle DOOrientRotation(engine::Transform& target, const Snapshot& snapshot, Space space,
                                     float duration) {
    CheckSpace(space, "space");
    return space == Space::Self ? DOLocalRotateQuaternion(target, snapshot, duration)
                                : DORotateQuaternion(target, snapshot, duration);
}

engine::TweenHandle DOScale(engine::Transform& target, const Snapshot& snapshot, float duration) {
    return engine::Tweens::Scale(target, snapshot.Scale, duration);
}

engine::TweenHandle DOOrientScale(engine::Transform& target, const Snapshot& snapshot, float duration) {
    return DOScale(target, snapshot, duration);
}

}  // namespace Tovrin::Karrow::Common::Snapshotting
