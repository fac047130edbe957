/*
 * Gathers a target, a snapshot and a configuration, then turns them into one tween sequence. The
 * constructors funnel into the one taking a shared_ptr, so a builder starts with a non-null
 * Config. Setters for single settings write through Config and return a copy of the builder that
 * points at the same configuration, while SetConfig, SetTarget and SetSnapshot change only the
 * returned copy. The tween engine is first called in Build, which asks the DOOrient tweens for
 * each enabled part.
 */
#include "framework/snapshotting/snapshot_tween_builder.h"

#include <stdexcept>

#include "framework/snapshotting/snapshot_tweens.h"

namespace Tovrin::Karrow::Common::Snapshotting {

// The type is written Snapshotting::Snapshot because inside the struct the plain name Snapshot
// means the field.
SnapshotTweenBuilder::SnapshotTweenBuilder(engine::Transform& target, const Snapshotting::Snapshot& snapshot)
    : SnapshotTweenBuilder(target, snapshot, std::make_shared<SnapshotTweenConfig>()) {}

SnapshotTweenBuilder::SnapshotTweenBuilder(engine::Transform& target, const Snapshotting::Snapshot& snapshot,
                                           float duration)
    : SnapshotTweenBuilder(target, snapshot, std::make_shared<SnapshotTweenConfig>()) {
    // Written after delegation, into a configuration created for this builder alone, so no other
    // builder sees the change.
    Config->Duration = duration;
}

SnapshotTweenBuilder::SnapshotTweenBuilder(engine::Transform& target, const Snapshotting::Snapshot& snapshot,
                                           std::shared_ptr<SnapshotTweenConfig> config)
    : Target(&target), Snapshot(snapshot), Config(std::move(config)) {
    // A null pointer becomes a default configuration, because Configure and Build dereference
    // Config without a check.
    if (!Config) Config = std::make_shared<SnapshotTweenConfig>();
}

// An aliasing pointer with no owner: shares the object without taking part in its lifetime.
SnapshotTweenBuilder::SnapshotTweenBuilder(engine::Transform& target, const Snapshotting::Snapshot& snapshot,
                                           SnapshotTweenConfig& config)
    : SnapshotTweenBuilder(target, snapshot,
                           std::shared_ptr<SnapshotTweenConfig>(std::shared_ptr<void>(), &config)) {}

// The write lands in the shared configuration, so it lasts even when the returned builder is
// dropped: after builder.SetDuration(2), builder.Build() uses 2.
SnapshotTweenBuilder SnapshotTweenBuilder::SetDuration(float duration) const {
    return Configure([&](SnapshotTweenConfig& c) { c.SetDuration(duration); });
}
SnapshotTweenBuilder SnapshotTweenBuilder::SetPositionTweenEnabled(bool enabled) const {
    return Configure([&](SnapshotTweenConfig& c) { c.SetPositionTweenEnabled(enabled); });
}
SnapshotTweenBuilder SnapshotTweenBuilder::SetPositionSpace(Space space) const {
    return Configure([&](SnapshotTweenConfig& c) { c.SetPositionSpace(space); });
}
SnapshotTweenBuilder SnapshotTweenBuilder::SetPositionEase(engine::Ease ease) const {
    return Configure([&](SnapshotTweenConfig& c) { c.SetPositionEase(ease); });
}
SnapshotTweenBuilder SnapshotTweenBuilder::SetPositionSnapping(bool snapping) const {
    return Configure([&](SnapshotTweenConfig& c) { c.SetPositionSnapping(snapping); });
}
SnapshotTweenBuilder SnapshotTweenBuilder::SetRotationTweenEnabled(bool enabled) const {
    return Configure([&](SnapshotTweenConfig& c) { c.SetRotationTweenEnabled(enabled); });
}
SnapshotTweenBuilder SnapshotTweenBuilder::SetRotationSpace(Space space) const {
    return Configure([&](SnapshotTweenConfig& c) { c.SetRotationSpace(space); });
}
SnapshotTweenBuilder SnapshotTweenBuilder::SetRotationEase(engine::Ease ease) const {
    return Configure([&](SnapshotTweenConfig& c) { c.SetRotationEase(ease); });
}
SnapshotTweenBuilder SnapshotTweenBuilder::SetLocalScaleTweenEnabled(bool enabled) const {
    return Configure([&](SnapshotTweenConfig& c) { c.SetLocalScaleTweenEnabled(enabled); });
}
SnapshotTweenBuilder SnapshotTweenBuilder::SetLocalScaleEase(engine::Ease ease) const {
    return Configure([&](SnapshotTweenConfig& c) { c.SetLocalScaleEase(ease); });
}
SnapshotTweenBuilder SnapshotTweenBuilder::SetAllEase(engine::Ease ease) const {
    return Configure([&](SnapshotTweenConfig& c) { c.SetAllEase(ease); });
}
// Reaches position and rotation only. The value is not checked here; a bad space shows up in
// Build, and only if its part is enabled.
SnapshotTweenBuilder SnapshotTweenBuilder::SetAllSpace(Space space) const {
    return Configure([&](SnapshotTweenConfig& c) { c.SetAllSpace(space); });
}
SnapshotTweenBuilder SnapshotTweenBuilder::SetAllTweensEnabled(bool enabled) const {
    return Configure([&](SnapshotTweenConfig& c) { c.SetAllTweensEnabled(enabled); });
}

// Later setters on the returned builder write to the new configuration; this builder keeps its old
// one. Null selects a fresh default configuration, as in the constructor.
SnapshotTweenBuilder SnapshotTweenBuilder::SetConfig(std::shared_ptr<SnapshotTweenConfig> config) const {
    SnapshotTweenBuilder copy = *this;
    copy.Config = config ? std::move(config) : std::make_shared<SnapshotTweenConfig>();
    return copy;
}

// The copy still shares Config, so one set of settings can drive several targets, and a setter on
// either builder affects both.
SnapshotTweenBuilder SnapshotTweenBuilder::SetTarget(engine::Transform& target) const {
    SnapshotTweenBuilder copy = *this;
    copy.Target = &target;
    return copy;
}

SnapshotTweenBuilder SnapshotTweenBuilder::SetSnapshot(const Snapshotting::Snapshot& snapshot) const {
    SnapshotTweenBuilder copy = *this;
    copy.Snapshot = snapshot;
    return copy;
}

// Can be called repeatedly; each call creates a separate sequence from the settings as they stand
// at that moment.
engine::SequenceHandle SnapshotTweenBuilder::Build() const {
    engine::Transform* target = Target.Get();
    if (!target)
        throw std::invalid_argument("SnapshotTweenBuilder: the target transform is missing or destroyed");
    // Works on a copy of the settings, so later setter calls do not alter what this call builds.
    const SnapshotTweenConfig c = *Config;
    // The DOOrient tweens check the space too, but only after the sequence exists; checking here
    // makes a bad value throw first. A disabled part may hold any space.
    if (c.PositionTweenEnabled) CheckSpace(c.PositionSpace, "space");
    if (c.RotationTweenEnabled) CheckSpace(c.RotationSpace, "space");

    engine::SequenceHandle sequence = engine::Tweens::Sequence().SetTarget(target);
    // Joined parts run side by side: with a Duration of 0.5 and all three enabled, the sequence
    // lasts 0.5, not 1.5.
    if (c.PositionTweenEnabled)
        sequence.Join(DOOrientPosition(*target, Snapshot, c.PositionSpace, c.Duration, c.PositionSnapping)
                          .SetEase(c.PositionEase));
    if (c.RotationTweenEnabled)
        sequence.Join(
            DOOrientRotation(*target, Snapshot, c.RotationSpace, c.Duration).SetEase(c.RotationEase));
    if (c.LocalScaleTweenEnabled)
        sequence.Join(DOOrientScale(*target, Snapshot, c.Duration).SetEase(c.LocalScaleEase));
    // With all three parts disabled this returns a sequence with no tweens in it.
    return sequence;
}

SnapshotTweenBuilder DOOrient(engine::Transform& target, const Snapshot& snapshot) {
    return {target, snapshot};
}

SnapshotTweenBuilder DOOrient(engine::Transform& target, const Snapshot& snapshot, float duration) {
    return {target, snapshot, duration};
}

SnapshotTweenBuilder DOOrient(engine::Transform& target, const Snapshot& snapshot,
                              std::shared_ptr<SnapshotTweenConfig> config) {
    return {target, snapshot, std::move(config)};
}

// Setters chained on the result write straight into the caller's object. Build copies the
// settings, so the sequence itself does not refer to config.
SnapshotTweenBuilder DOOrient(engine::Transform& target, const Snapshot& snapshot,
                              SnapshotTweenConfig& config) {
    return {target, snapshot, config};
}

}  // namespace Tovrin::Karrow::Common::Snapshotting
