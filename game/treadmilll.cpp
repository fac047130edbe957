/*
 * Trigger entry and exit record whether the figure is on the strip, and Update moves it only in
 * between.
 */
#include "game/treadmilll.h"

#include "game/player.h"
#include "platform/core/time.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(Treadmilll)

void Treadmilll::Reflect(engine::TypeBuilder<Treadmilll>& t) {
    t.Field("treadmillSpeed", &Treadmilll::treadmillSpeed);
}

void Treadmilll::OnTriggerEnter(engine::Collider& other) {
    // Colliders without a Player component are ignored here and on exit, so other objects crossing
    // the strip neither start nor stop the carrying.
    if (!other.GetComponent<Player>()) return;
    playerTransform = &other.transform();
    isOnTreadmill = true;
}

void Treadmilll::OnTriggerExit(engine::Collider& other) {
    if (!other.GetComponent<Player>()) return;
    playerTransform = nullptr;
    isOnTreadmill = false;
}

void Treadmilll::Update() {
    if (!isOnTreadmill || !playerTransform) return;
    playerTransform->Translate(engine::Vector3::Forward() * (treadmillSpeed * engine::Time::deltaTime()));
}

}  // namespace Tovrin::Game
