/*
 * Binds the trigger callback lists to the names reflection knows them by; after renaming one, data
 * that uses the old name no longer matches.
 */
#include "framework/core/trigger_event_adapter.h"

#include "platform/reflect/reflect.h"

namespace Tovrin::Karrow::Common {

CLOCKRUN_DEFINE_OBJECT(TriggerEventAdapter)

void TriggerEventAdapter::Reflect(engine::TypeBuilder<TriggerEventAdapter>& t) {
    t.Field("onTriggerEnter", &TriggerEventAdapter::onTriggerEnter)
        .Field("onTriggerStay", &TriggerEventAdapter::onTriggerStay)
        .Field("onTriggerExit", &TriggerEventAdapter::onTriggerExit);
}

}  // namespace Tovrin::Karrow::Common
