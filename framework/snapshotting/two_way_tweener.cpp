/*
 * Runs one movement at a time between two snapshots. The public calls pick a destination and its
 * configuration, and TweenTo replaces the active sequence with a newly built one. CurrentState
 * names the destination rather than the place reached, so TweenToNext during a movement to Second
 * turns back to First.
 */
#include "framework/snapshotting/two_way_tweener.h"

#include "framework/core/exceptions.h"
#include "framework/snapshotting/snapshot_tween_builder.h"
#include "platform/reflect/reflect.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::Common::Snapshotting {

CLOCKRUN_DEFINE_OBJECT(TwoWayTweener)

void TwoWayTweener::Reflect(engine::TypeBuilder<TwoWayTweener>& t) {
    t.Field("FirstSnapshot", &TwoWayTweener::FirstSnapshot)
        .Field("SecondSnapshot", &TwoWayTweener::SecondSnapshot)
        .Field("ToFirstTweenConfig", &TwoWayTweener::ToFirstTweenConfig)
        .Field("ToSecondTweenConfig", &TwoWayTweener::ToSecondTweenConfig)
        .Field("CurrentState", &TwoWayTweener::CurrentState);
}

void TwoWayTweener::TweenToFirst(bool completeActiveTween, std::function<void()> callback) {
    TweenTo(State::First, FirstSnapshot, ToFirstTweenConfig, completeActiveTween, std::move(callback));
}

void TwoWayTweener::TweenToSecond(bool completeActiveTween, std::function<void()> callback) {
    TweenTo(State::Second, SecondSnapshot, ToSecondTweenConfig, completeActiveTween, std::move(callback));
}

void TwoWayTweener::TweenToNext(bool completeActiveTween, std::function<void()> callback) {
    switch (CurrentState) {
        case State::Second:
            return TweenToFirst(completeActiveTween, std::move(callback));
        case State::First:
            return TweenToSecond(completeActiveTween, std::move(callback));
    }
    // Reached only when CurrentState holds a number outside the enum, for instance 2 from stored
    // data.
    throw ArgumentOutOfRangeError("CurrentState", engine::ToString(static_cast<int>(CurrentState)),
                                  "Specified argument was out of the range of valid values.");
}

void TwoWayTweener::TweenTo(State destination, const Snapshot& snapshot, SnapshotTweenConfig& config,
                            bool completeActiveTween, std::function<void()> callback) {
    // Keeps the old handle, since ActiveTween is replaced only at the end.
    const engine::SequenceHandle previous = ActiveTween;
    IsCurrentlyTweening = true;
    CurrentState = destination;
    // Completing runs the old movement's end callbacks, which clear IsCurrentlyTweening again.
    if (previous.IsActive()) previous.Kill(completeActiveTween);

    // The builder borrows config but is gone after this statement, and Build has already copied
    // the settings.
    engine::SequenceHandle sequence = SnapshotTweenBuilder(transform(), snapshot, config).Build();
    // The sequence may call back after this object is destroyed, so the lambda holds a Ref and
    // tests it instead of capturing this.
    engine::Ref<TwoWayTweener> self(this);
    sequence.AppendCallback([self] {
        if (self) self->IsCurrentlyTweening = false;
    });
    // Appended after the flag reset, so the caller's callback runs second. An empty function is
    // not appended.
    if (callback) sequence.AppendCallback(std::move(callback));
    ActiveTween = sequence;
}

// Stops the running movement so it does not go on after its component.
void TwoWayTweener::OnDestroy() {
    ActiveTween.Kill();
}

}  // namespace Tovrin::Karrow::Common::Snapshotting
