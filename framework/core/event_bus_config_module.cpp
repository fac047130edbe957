/*
 * Registers the module's class and exposes its switches to the reflection system by name.
 */
#include "framework/core/event_bus_config_module.h"

#include "platform/reflect/reflect.h"

namespace Tovrin::Karrow::Common {

CLOCKRUN_DEFINE_OBJECT(EventBusConfigModule)

void EventBusConfigModule::Reflect(engine::TypeBuilder<EventBusConfigModule>& t) {
    // A new switch needs its own Field entry here, as declaring the member does not register it.
    t.Field("LogEmit", &EventBusConfigModule::LogEmit)
        .Field("LogArguments", &EventBusConfigModule::LogArguments)
        .Field("LogAddListener", &EventBusConfigModule::LogAddListener)
        .Field("LogRemoveListener", &EventBusConfigModule::LogRemoveListener);
}

}  // namespace Tovrin::Karrow::Common
