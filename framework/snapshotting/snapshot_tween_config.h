#pragma once
// The settings of a snapshot tween: one duration for all parts, and per part (position, rotation,
// local scale) an on/off switch, an ease and, for position and rotation, a space. Designers edit it
// on components; builders share it by reference, so a fluent setter changes it for every user.
#include "framework/snapshotting/space.h"
#include "platform/tween/ease.h"

namespace engine {
template <typename C>
class TypeBuilder;
}

namespace Tovrin::Karrow::Common::Snapshotting {

struct SnapshotTweenConfig {
    static constexpr const char* kTypeName = "SnapshotTweenConfig";

    float Duration = 1.0f;
    bool PositionTweenEnabled = true;
    Space PositionSpace = Space::Self;
    engine::Ease PositionEase = engine::Ease::Linear;
    bool PositionSnapping = false;  // whole units
    bool RotationTweenEnabled = true;
    Space RotationSpace = Space::Self;
    engine::Ease RotationEase = engine::Ease::Linear;
    bool LocalScaleTweenEnabled = true;
    engine::Ease LocalScaleEase = engine::Ease::Linear;

    SnapshotTweenConfig& SetDuration(float duration);
    SnapshotTweenConfig& SetPositionTweenEnabled(bool enabled);
    SnapshotTweenConfig& SetPositionSpace(Space space);
    SnapshotTweenConfig& SetPositionEase(engine::Ease ease);
    SnapshotTweenConfig& SetPositionSnapping(bool snapping);
    SnapshotTweenConfig& SetRotationTweenEnabled(bool enabled);
    SnapshotTweenConfig& SetRotationSpace(Space space);
    SnapshotTweenConfig& SetRotationEase(engine::Ease ease);
    SnapshotTweenConfig& SetLocalScaleTweenEnabled(bool enabled);
    SnapshotTweenConfig& SetLocalScaleEase(engine::Ease ease);
    // The three eases.
    SnapshotTweenConfig& SetAllEase(engine::Ease ease);
    // Position and rotation; the scale is always local.
    SnapshotTweenConfig& SetAllSpace(Space space);
    SnapshotTweenConfig& SetAllTweensEnabled(bool enabled);

    static void Reflect(engine::TypeBuilder<SnapshotTweenConfig>& t);
};

}  // namespace Tovrin::Karrow::Common::Snapshotting
