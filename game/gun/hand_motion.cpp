/*
 * Builds the turn and punch tweens; the caller keeps the returned handle, which it needs to end an
 * endless turn.
 */
#include "game/gun/hand_motion.h"

#include "platform/tween/tweens.h"

namespace Tovrin::Game::HandMotion {

engine::TweenHandle Turn(engine::Transform& hand, float degreesPerSecond) {
    // Being speed based, it reads the third argument as degrees per second, not as a duration: 90
    // gives one round in 4 seconds.
    return engine::Tweens::LocalRotate(hand, {0, 360, 0}, degreesPerSecond, engine::RotateMode::LocalAxisAdd)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

engine::TweenHandle PunchScale(engine::Transform& target, float amount) {
    return engine::Tweens::PunchScale(target, {amount, amount, amount}, kPunchDuration, 1, 1);
}

void RestartPunch(engine::TweenHandle& running, engine::Transform& target, float amount) {
    if (running.IsActive()) running.Kill(true);
    running = PunchScale(target, amount);
}

}  // namespace Tovrin::Game::HandMotion
