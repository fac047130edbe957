/*
 * Caches the object's collider in Start and counts run-ins against it.
 */
#include "game/obstacle.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(Obstacle)

void Obstacle::Reflect(engine::TypeBuilder<Obstacle>& t) {
    t.Field("hitCountToDisableCollider", &Obstacle::hitCountToDisableCollider);
}

void Obstacle::Start() {
    _collider = GetComponent<engine::Collider>();
}

void Obstacle::Collide() {
    // With the default of 1 the first run-in disables the collider; without a collider only the
    // count changes.
    if (--hitCountToDisableCollider <= 0 && _collider) _collider->SetEnabled(false);
}

}  // namespace Tovrin::Game
