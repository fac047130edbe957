/*
 * Exposes onHit to the reflection system, so that level data can fill the callback list.
 */
#include "game/gates/hit_event_adapter.h"

#include "platform/reflect/reflect.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(HitEventAdapter)

void HitEventAdapter::Reflect(engine::TypeBuilder<HitEventAdapter>& t) {
    t.Field("onHit", &HitEventAdapter::onHit);
}

}  // namespace Tovrin::Game
