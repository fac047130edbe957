/*
 * Fades the group on whichever comes first: Update seeing the remaining distance fall to the
 * limit, or the finish-line event. Both go through StepAside, whose flag makes the later one do
 * nothing; the flag is not cleared here, so one object fades at most once.
 */
#include "game/feel/fade_out_after_finish.h"

#include "framework/core/event_bus.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(FadeOutAfterFinish)

void FadeOutAfterFinish::Reflect(engine::TypeBuilder<FadeOutAfterFinish>& t) {
    t.Field("group", &FadeOutAfterFinish::group)
        .Field("delay", &FadeOutAfterFinish::delay)
        .Field("duration", &FadeOutAfterFinish::duration)
        .Field("distanceBeforeFinish", &FadeOutAfterFinish::distanceBeforeFinish);
}

void FadeOutAfterFinish::OnEnable() {
    Karrow::Common::EventBus<FinishLineCrossedEvent>::AddListener(
        {this, &FadeOutAfterFinish::OnFinishLineCrossed});
}

void FadeOutAfterFinish::OnDisable() {
    Karrow::Common::EventBus<FinishLineCrossedEvent>::RemoveListener(
        {this, &FadeOutAfterFinish::OnFinishLineCrossed});
}

void FadeOutAfterFinish::Start() {
    bar_ = GetComponentInChildren<LevelProgressBar>(true);
}

void FadeOutAfterFinish::Update() {
    // Only once the run is under way: a runner still on its start line is not nearing the finish.
    if (steppedAside_ || distanceBeforeFinish <= 0 || !bar_ || bar_->progress() <= 0) return;
    // With distanceBeforeFinish 12, a remaining distance of 12.5 waits and 12 fades with no delay;
    // at 0, or without a bar, the crossing alone starts the fade, after delay seconds.
    if (bar_->distanceToFinish() <= distanceBeforeFinish) StepAside(0);
}

void FadeOutAfterFinish::OnFinishLineCrossed(engine::Object*, const FinishLineCrossedEvent&) {
    StepAside(delay);
}

void FadeOutAfterFinish::StepAside(float after) {
    if (steppedAside_) return;
    steppedAside_ = true;
    if (group) engine::Tweens::Fade(*group, 0, duration).SetDelay(after);
}

}  // namespace Tovrin::Game
