/*
 * Steers and drives the demo vehicle through its transform, and lists its two speeds as fields for
 * reflection.
 */
#include "upgrades/demo/player.h"

#include "platform/core/time.h"
#include "platform/math/quaternion.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/transform.h"

namespace Tovrin::Karrow::UpgradeSystem::Demo {

CLOCKRUN_DEFINE_OBJECT(Player)

void Player::Reflect(engine::TypeBuilder<Player>& t) {
    t.Field("_speed", &Player::_speed).Field("_angularSpeed", &Player::_angularSpeed);
}

// Reads x alone, which stands for all three axes as long as the scale is set through SetSize.
float Player::Size() const {
    return transform().localScale().x;
}

void Player::SetSize(float size) {
    transform().SetLocalScale({size, size, size});
}

void Player::MoveInDirection(const engine::Vector3& direction) {
    engine::Transform& t = transform();
    const float dt = engine::Time::deltaTime();
    // A zero direction gives no heading to turn to, so the vehicle keeps its own and still drives
    // on.
    if (direction.SqrMagnitude() > 0) {
        const engine::Quaternion target = engine::Quaternion::LookRotation(direction, engine::Vector3::Up());
        t.SetRotation(engine::Quaternion::RotateTowards(t.rotation(), target, _angularSpeed * dt));
    }
    // The forward axis is read after the turn, so the step follows the new heading.
    t.SetPosition(t.position() + t.forward() * (_speed * dt));
}

}  // namespace Tovrin::Karrow::UpgradeSystem::Demo
