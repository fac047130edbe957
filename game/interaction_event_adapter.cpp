/*
 * Publishes the callback list as the field onInteract, so that data can bind what a touch runs.
 */
#include "game/interaction_event_adapter.h"

#include "platform/reflect/reflect.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(InteractionEventAdapter)

void InteractionEventAdapter::Reflect(engine::TypeBuilder<InteractionEventAdapter>& t) {
    t.Field("onInteract", &InteractionEventAdapter::onInteract);
}

}  // namespace Tovrin::Game
