#pragma once
// The runner's side of a trigger contact: the touched track object is asked to react, as an
// interactable (gates, pick-ups, the finish line) and then as a collideable (obstacles), which
// also knocks the figure back along world z.
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class PlayerCollisionHandler : public engine::Behaviour {
    CLOCKRUN_OBJECT(PlayerCollisionHandler, engine::Behaviour)
public:
    static constexpr float kKnockBackDistance = 4;
    static constexpr float kKnockBackDuration = 0.5f;

    // Tweens world z back by kKnockBackDistance; the tween overrides the forward run while it plays.
    void KnockBack();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Tovrin::Game
