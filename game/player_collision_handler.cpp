/*
 * Passes a trigger contact on to the interfaces found on the touched object, and starts the
 * knock-back tween after a collideable one.
 */
#include "game/player_collision_handler.h"

#include "game/track_object_interfaces.h"
#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(PlayerCollisionHandler)

void PlayerCollisionHandler::OnTriggerEnter(engine::Collider& other) {
    // Held as a Ref so that the check after Interact can detect a destroyed object.
    engine::Ref<engine::GameObject> touched(other.gameObject());
    if (auto* interactable = touched->GetComponent<IInteractable>()) interactable->Interact();
    // Interact may have destroyed the object (or this one) already.
    if (!touched) return;
    if (auto* collideable = touched->GetComponent<ICollideable>()) {
        collideable->Collide();
        KnockBack();
    }
}

void PlayerCollisionHandler::KnockBack() {
    engine::Transform& t = transform();
    // The end point is fixed at the call: from z 30 the tween heads for 26, fastest at first and
    // slowing down.
    engine::Tweens::MoveZ(t, t.position().z - kKnockBackDistance, kKnockBackDuration)
        .SetEase(engine::Ease::OutQuad);
}

}  // namespace Tovrin::Game
