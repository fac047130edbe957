#pragma once
// Tween shortcuts that move a transform to a stored snapshot: position (world or local), rotation
// (as quaternions, world or local) and local scale. Each returns the tween the engine creates,
// running by the engine's defaults. Found by argument lookup: DOMove(transform, snapshot, 1, false).
#include "framework/snapshotting/snapshot.h"
#include "platform/tween/tweens.h"

namespace Tovrin::Karrow::Common::Snapshotting {

engine::TweenHandle DOMove(engine::Transform& target, const Snapshot& snapshot, float duration,
                           bool snapping);
engine::TweenHandle DOLocalMove(engine::Transform& target, const Snapshot& snapshot, float duration,
                                bool snapping);
// Self: DOLocalMove, World: DOMove; any other space throws ArgumentOutOfRangeError naming "space".
engine::TweenHandle DOOrientPosition(engine::Transform& target, const Snapshot& snapshot, Space space,
                                     float duration, bool snapping);

engine::TweenHandle DORotateQuaternion(engine::Transform& target, const Snapshot& snapshot, float duration);
engine::TweenHandle DOLocalRotateQuaternion(engine::Transform& target, const Snapshot& snapshot,
                                            float duration);
engine::TweenHandle DOOrientRotation(engine::Transform& target, const Snapshot& snapshot, Space space,
                                     float duration);

// Both tween the local scale.
engine::TweenHandle DOScale(engine::Transform& target, const Snapshot& snapshot, float duration);
engine::TweenHandle DOOrientScale(engine::Transform& target, const Snapshot& snapshot, float duration);

}  // namespace Tovrin::Karrow::Common::Snapshotting
