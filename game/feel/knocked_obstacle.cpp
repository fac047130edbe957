/*
 * Answers a runner's contact one frame later: an obstacle whose collider is still enabled gets a
 * scale punch and stays, while another is thrown aside, shrunk and deactivated. OnRunIn starts
 * React, which chooses between the two, and FlyOff sets knockedOff_, after which OnRunIn ignores
 * contacts.
 */
#include "game/feel/knocked_obstacle.h"

#include "game/back_and_forth_movement.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(KnockedObstacle)

void KnockedObstacle::Reflect(engine::TypeBuilder<KnockedObstacle>& t) {
    t.Field("flyDistance", &KnockedObstacle::flyDistance)
        .Field("flyHeight", &KnockedObstacle::flyHeight)
        .Field("flyDuration", &KnockedObstacle::flyDuration);
}

void KnockedObstacle::OnRunIn(float runnerX) {
    if (knockedOff_ || !isActiveAndEnabled()) return;
    StartRoutine(React(runnerX));
}

engine::Routine KnockedObstacle::React(float runnerX) {
    // The Obstacle hears the same contact; whether it opened is known once every callback has run.
    co_await engine::NextFrame{};
    auto* collider = GetComponent<engine::Collider>();
    if (collider && collider->enabled()) {
        engine::Tweens::PunchScale(transform(), {0.15f, 0.2f, 0.15f}, 0.35f, 8);
        co_return;
    }
    FlyOff(runnerX);
}

void KnockedObstacle::FlyOff(float runnerX) {
    knockedOff_ = true;
    if (auto* shuttle = GetComponent<BackAndForthMovement>()) shuttle->SetEnabled(false);
    engine::Transform& t = transform();
    // Ends tweens still running on the transform, such as the punch of an earlier contact, so they
    // do not pull against the three started below.
    engine::Tweens::Kill(t);
    // Throws away from the runner: at x 1.5 against runnerX 0, a flyDistance of 4 lands at x 5.5;
    // an equal x goes towards positive x.
    const float away = t.position().x >= runnerX ? 1.0f : -1.0f;
    const engine::Vector3 to = t.position() + engine::Vector3(away * flyDistance, 0.0f, 2.0f);
    engine::Tweens::Jump(t, to, flyHeight, 1, flyDuration).SetEase(engine::Ease::OutQuad);
    engine::Tweens::Rotate(t, {200.0f, 0.0f, -away * 260.0f}, flyDuration, engine::RotateMode::FastBeyond360);
    // The callback checks a Ref because the object may be destroyed before the scaling ends.
    engine::Ref<engine::GameObject> self(&gameObject());
    engine::Tweens::Scale(t, 0.0f, flyDuration).SetEase(engine::Ease::InBack).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

}  // namespace Tovrin::Game
