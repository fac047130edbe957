#pragma once
// The motions the clock gun's hands and pins share: the endless turn that drives a hand about its
// own Y axis, and the short punch of a scale that shows an upgrade landing.
#include "platform/scene/transform.h"
#include "platform/tween/tween_handle.h"

namespace Tovrin::Game::HandMotion {

constexpr float kPunchDuration = 0.5f;

// +360 degrees about the local Y axis at `degreesPerSecond`, linear, looping for ever; a speed of
// 0 holds the hand where it is.
engine::TweenHandle Turn(engine::Transform& hand, float degreesPerSecond);

// A punch of the local scale by `amount` on each axis: kPunchDuration, one swing, fully elastic.
engine::TweenHandle PunchScale(engine::Transform& target, float amount);

// Ends `running` at its end (if it still plays), then punches as above and keeps the new handle.
void RestartPunch(engine::TweenHandle& running, engine::Transform& target, float amount);

}  // namespace Tovrin::Game::HandMotion
