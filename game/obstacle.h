#pragma once
// A track obstacle: every run-in counts down hitCountToDisableCollider; at zero its collider is
// switched off and the figure passes through from then on.
#include "game/track_object_interfaces.h"
#include "platform/physics/collider.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class Obstacle : public engine::Behaviour, public ICollideable {
    CLOCKRUN_OBJECT(Obstacle, engine::Behaviour)
public:
    int hitCountToDisableCollider = 1;

    void Collide() override;

    static void Reflect(engine::TypeBuilder<Obstacle>& t);

protected:
    void Start() override;

private:
    engine::Ref<engine::Collider> _collider;
};

}  // namespace Tovrin::Game
