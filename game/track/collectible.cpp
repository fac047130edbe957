/*
 * Handles a pick-up in one pass through Interact: effect, hidden mesh, event, then a delayed
 * destruction.
 */
#include "game/track/collectible.h"

#include "framework/core/event_bus.h"
#include "framework/core/game_events.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(Collectible)

void Collectible::Reflect(engine::TypeBuilder<Collectible>& t) {
    t.Field("collectibleName", &Collectible::collectibleName)
        .Field("collectibleMesh", &Collectible::collectibleMesh)
        .Field("collectingParticle", &Collectible::collectingParticle)
        .Field("destroyTime", &Collectible::destroyTime);
}

void Collectible::Interact() {
    if (collectingParticle) collectingParticle->Play();
    if (collectibleMesh) collectibleMesh->SetActive(false);
    Karrow::Common::EventBus<CollectibleCollectedEvent>::Emit(this, {collectibleName});
    // The destruction is only scheduled: with destroyTime 3 the object outlives the touch by three
    // seconds, which leaves the effect time to play after the mesh has gone.
    engine::Destroy(&gameObject(), destroyTime);
}

}  // namespace Tovrin::Game
