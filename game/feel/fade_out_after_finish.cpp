#include "game/feel/fade_out_after_finish.h"

#include "framework/core/event_bus.h"
#include "platform/reflect/reflect.h"
#include "platform/tween/tweens.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(FadeOutAfterFinish)

void FadeOutAfterFinish::Reflect(engine::TypeBuilder<FadeOutAfterFinish>& t) {
    t.Field("group", &FadeOutAfterFinish::group)
        .Field("delay", &FadeOutAfterFinish::delay)
        .Field("duration", &FadeOutAfterFinish::duration);
}

void FadeOutAfterFinish::OnEnable() {
    Karrow::Common::EventBus<FinishLineCrossedEvent>::AddListener(
        {this, &FadeOutAfterFinish::OnFinishLineCrossed});
}

void FadeOutAfterFinish::OnDisable() {
    Karrow::Common::EventBus<FinishLineCrossedEvent>::RemoveListener(
        {this, &FadeOutAfterFinish::OnFinishLineCrossed});
}

void FadeOutAfterFinish::OnFinishLineCrossed(engine::Object*, const FinishLineCrossedEvent&) {
    if (group) engine::Tweens::Fade(*group, 0, duration).SetDelay(delay);
}

}  // namespace Tovrin::Game
