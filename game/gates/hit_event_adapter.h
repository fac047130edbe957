#pragma once
// Turns bullet hits on its object into designer-bound callbacks, each given the hit's damage: how
// level data makes a seal's hit call GateSealer.OnHit. Being hittable, it also stops the bullet.
#include "game/gun/hitable.h"
#include "platform/events/callback_list.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class HitEventAdapter : public engine::Behaviour, public IHitable {
    CLOCKRUN_OBJECT(HitEventAdapter, engine::Behaviour)
public:
    engine::CallbackList<int> onHit;

    void OnHit(int damage) override { onHit.Invoke(damage); }

    static void Reflect(engine::TypeBuilder<HitEventAdapter>& t);
};

}  // namespace Tovrin::Game
