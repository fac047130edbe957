/*
 * Plain setters for the tween settings, plus their registration for reflection. Each setter stores
 * its value and returns the same object, so calls chain and the last write to a field wins. Values
 * are stored unchecked; spaces are validated later, when a tween is built from them.
 */
#include "framework/snapshotting/snapshot_tween_config.h"

#include "platform/reflect/reflect.h"

namespace Tovrin::Karrow::Common::Snapshotting {

// This one length applies to every enabled part; there is no separate duration per part.
SnapshotTweenConfig& SnapshotTweenConfig::SetDuration(float duration) {
    Duration = duration;
    return *this;
}
SnapshotTweenConfig& SnapshotTweenConfig::SetPositionTweenEnabled(bool enabled) {
    PositionTweenEnabled = enabled;
    return *this;
}
SnapshotTweenConfig& SnapshotTweenConfig::SetPositionSpace(Space space) {
    PositionSpace = space;
    return *this;
}
SnapshotTweenConfig& SnapshotTweenConfig::SetPositionEase(engine::Ease ease) {
    PositionEase = ease;
    return *this;
}
SnapshotTweenConfig& SnapshotTweenConfig::SetPositionSnapping(bool snapping) {
    PositionSnapping = snapping;
    return *this;
}
SnapshotTweenConfig& SnapshotTweenConfig::SetRotationTweenEnabled(bool enabled) {
    RotationTweenEnabled = enabled;
    return *this;
}
SnapshotTweenConfig& SnapshotTweenConfig::SetRotationSpace(Space space) {
    RotationSpace = space;
    return *this;
}
SnapshotTweenConfig& SnapshotTweenConfig::SetRotationEase(engine::Ease ease) {
    RotationEase = ease;
    return *this;
}
// Switching a part off keeps its other settings, so switching it on again restores the same ease.
SnapshotTweenConfig& SnapshotTweenConfig::SetLocalScaleTweenEnabled(bool enabled) {
    LocalScaleTweenEnabled = enabled;
    return *this;
}
SnapshotTweenConfig& SnapshotTweenConfig::SetLocalScaleEase(engine::Ease ease) {
    LocalScaleEase = ease;
    return *this;
}
// Overwrites eases set earlier, so order matters: SetAllEase followed by SetPositionEase leaves
// position with its own ease, while the reverse order loses it.
SnapshotTweenConfig& SnapshotTweenConfig::SetAllEase(engine::Ease ease) {
    PositionEase = RotationEase = LocalScaleEase = ease;
    return *this;
}
SnapshotTweenConfig& SnapshotTweenConfig::SetAllSpace(Space space) {
    PositionSpace = RotationSpace = space;
    return *this;
}
// Sets the three switches alike; to run a single part, pass false here and then enable that part.
SnapshotTweenConfig& SnapshotTweenConfig::SetAllTweensEnabled(bool enabled) {
    PositionTweenEnabled = RotationTweenEnabled = LocalScaleTweenEnabled = enabled;
    return *this;
}

// The names are separate strings, so renaming a member does not change them. A new setting needs
// its own entry here to be reflected.
void SnapshotTweenConfig::Reflect(engine::TypeBuilder<SnapshotTweenConfig>& t) {
    t.Field("Duration", &SnapshotTweenConfig::Duration)
        .Field("PositionTweenEnabled", &SnapshotTweenConfig::PositionTweenEnabled)
        .Field("PositionSpace", &SnapshotTweenConfig::PositionSpace)
        .Field("PositionEase", &SnapshotTweenConfig::PositionEase)
        .Field("PositionSnapping", &SnapshotTweenConfig::PositionSnapping)
        .Field("RotationTweenEnabled", &SnapshotTweenConfig::RotationTweenEnabled)
        .Field("RotationSpace", &SnapshotTweenConfig::RotationSpace)
        .Field("RotationEase", &SnapshotTweenConfig::RotationEase)
        .Field("LocalScaleTweenEnabled", &SnapshotTweenConfig::LocalScaleTweenEnabled)
        .Field("LocalScaleEase", &SnapshotTweenConfig::LocalScaleEase);
}

}  // namespace Tovrin::Karrow::Common::Snapshotting
