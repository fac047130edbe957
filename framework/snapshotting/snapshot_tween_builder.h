#pragma once
// Assembles a sequence that moves a transform to a snapshot: position, rotation and local scale
// side by side, each with its own space, ease and switch, all over one duration.
//   DOOrient(transform, snapshot,
//   0.5f).SetAllEase(engine::Ease::OutCubic).SetRotationTweenEnabled(false).Build();
// The configuration is shared by reference: setters on a builder change it for everyone using it.
#include <memory>

#include "framework/snapshotting/snapshot.h"
#include "framework/snapshotting/snapshot_tween_config.h"
#include "platform/tween/tween_handle.h"

namespace Tovrin::Karrow::Common::Snapshotting {

struct SnapshotTweenBuilder {
    engine::Ref<engine::Transform> Target;
    Snapshotting::Snapshot Snapshot;
    std::shared_ptr<SnapshotTweenConfig> Config;

    // A new default configuration.
    SnapshotTweenBuilder(engine::Transform& target, const Snapshotting::Snapshot& snapshot);
    SnapshotTweenBuilder(engine::Transform& target, const Snapshotting::Snapshot& snapshot, float duration);
    SnapshotTweenBuilder(engine::Transform& target, const Snapshotting::Snapshot& snapshot,
                         std::shared_ptr<SnapshotTweenConfig> config);
    // Borrows a configuration owned elsewhere (a component's field); it must outlive the builder.
    SnapshotTweenBuilder(engine::Transform& target, const Snapshotting::Snapshot& snapshot,
                         SnapshotTweenConfig& config);

    SnapshotTweenBuilder SetDuration(float duration) const;
    SnapshotTweenBuilder SetPositionTweenEnabled(bool enabled) const;
    SnapshotTweenBuilder SetPositionSpace(Space space) const;
    SnapshotTweenBuilder SetPositionEase(engine::Ease ease) const;
    SnapshotTweenBuilder SetPositionSnapping(bool snapping) const;
    SnapshotTweenBuilder SetRotationTweenEnabled(bool enabled) const;
    SnapshotTweenBuilder SetRotationSpace(Space space) const;
    SnapshotTweenBuilder SetRotationEase(engine::Ease ease) const;
    SnapshotTweenBuilder SetLocalScaleTweenEnabled(bool enabled) const;
    SnapshotTweenBuilder SetLocalScaleEase(engine::Ease ease) const;
    SnapshotTweenBuilder SetAllEase(engine::Ease ease) const;
    SnapshotTweenBuilder SetAllSpace(Space space) const;
    SnapshotTweenBuilder SetAllTweensEnabled(bool enabled) const;

    // These replace the builder's own fields.
    SnapshotTweenBuilder SetConfig(std::shared_ptr<SnapshotTweenConfig> config) const;
    SnapshotTweenBuilder SetTarget(engine::Transform& target) const;
    SnapshotTweenBuilder SetSnapshot(const Snapshotting::Snapshot& snapshot) const;

    // A new sequence targeting Target, with the enabled parts joined at its start; the
    // configuration is read now. Throws std::invalid_argument when Target is gone and
    // ArgumentOutOfRangeError for a bad space, before anything is created.
    engine::SequenceHandle Build() const;

private:
    template <typename F>
    SnapshotTweenBuilder Configure(F&& change) const {
        change(*Config);
        return *this;
    }
};

SnapshotTweenBuilder DOOrient(engine::Transform& target, const Snapshot& snapshot);
SnapshotTweenBuilder DOOrient(engine::Transform& target, const Snapshot& snapshot, float duration);
SnapshotTweenBuilder DOOrient(engine::Transform& target, const Snapshot& snapshot,
                              std::shared_ptr<SnapshotTweenConfig> config);
SnapshotTweenBuilder DOOrient(engine::Transform& target, const Snapshot& snapshot,
                              SnapshotTweenConfig& config);

}  // namespace Tovrin::Karrow::Common::Snapshotting
