#pragma once
// A conveyor strip on the track: while the figure's collider is on it, the figure is carried along
// its own forward axis at treadmillSpeed on top of its run; a negative speed holds it back.
#include "platform/physics/collider.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class Treadmilll : public engine::Behaviour {
    CLOCKRUN_OBJECT(Treadmilll, engine::Behaviour)
public:
    float treadmillSpeed = 5;                        // units per second
    engine::Ref<engine::Transform> playerTransform;  // the figure while it is on the treadmill
    bool isOnTreadmill = false;

    static void Reflect(engine::TypeBuilder<Treadmilll>& t);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;
};

}  // namespace Tovrin::Game
