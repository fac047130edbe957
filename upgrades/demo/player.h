#pragma once
// The upgrade demo's vehicle: it turns toward a direction at its angular speed and drives along its
// forward axis at its speed; its size is its uniform local scale. Named "Demo::Player" in data, apart
// from the runner's Player.
#include "platform/math/vector3.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Karrow::UpgradeSystem::Demo {

class Player : public engine::Behaviour {
    CLOCKRUN_OBJECT(Demo::Player, engine::Behaviour)
public:
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    float Size() const;
    void SetSize(float size);

    // One frame's worth: turn toward `direction` (world up kept up), then drive forward.
    void MoveInDirection(const engine::Vector3& direction);

    static void Reflect(engine::TypeBuilder<Player>& t);

private:
    float _speed = 5;           // units per second
    float _angularSpeed = 180;  // degrees per second
};

}  // namespace Tovrin::Karrow::UpgradeSystem::Demo
