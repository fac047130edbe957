#pragma once
// Toggles its object between two stored snapshots. Each call names the destination at once and
// starts a new movement from wherever the object stands, interrupting (or first completing) the
// running one; IsCurrentlyTweening stays true until the movement's end.
#include <functional>

#include "framework/snapshotting/snapshot.h"
#include "framework/snapshotting/snapshot_tween_config.h"
#include "platform/scene/behaviour.h"
#include "platform/tween/tween_handle.h"

namespace Tovrin::Karrow::Common::Snapshotting {

class TwoWayTweener : public engine::Behaviour {
    CLOCKRUN_OBJECT(TwoWayTweener, engine::Behaviour)
public:
    // At, or moving to, that snapshot.
    enum class State : int { First = 0, Second = 1 };

    Snapshot FirstSnapshot;
    Snapshot SecondSnapshot;
    SnapshotTweenConfig ToFirstTweenConfig;
    SnapshotTweenConfig ToSecondTweenConfig;
    State CurrentState = State::First;
    engine::SequenceHandle ActiveTween;
    bool IsCurrentlyTweening = false;

    // completeActiveTween: bring a running movement to its end (its callbacks run) before
    // starting; otherwise it stops where it is. callback runs once the new movement has finished.
    void TweenToFirst(bool completeActiveTween = false, std::function<void()> callback = {});
    void TweenToSecond(bool completeActiveTween = false, std::function<void()> callback = {});
    // From Second to the first snapshot, from First to the second.
    void TweenToNext(bool completeActiveTween = false, std::function<void()> callback = {});

    static void Reflect(engine::TypeBuilder<TwoWayTweener>& t);

protected:
    void OnDestroy() override;

private:
    void TweenTo(State destination, const Snapshot& snapshot, SnapshotTweenConfig& config,
                 bool completeActiveTween, std::function<void()> callback);
};

}  // namespace Tovrin::Karrow::Common::Snapshotting

CLOCKRUN_ENUM_NAMES(Tovrin::Karrow::Common::Snapshotting::TwoWayTweener::State, {0, "First"}, {1, "Second"})
