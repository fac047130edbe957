/*
 * Makes the core's types known to the type registry through one explicit list.
 */
#include "framework/core/register_types.h"

#include "framework/core/behaviour_surrogates.h"
#include "framework/core/event_bus_config_module.h"
#include "framework/core/init_action.h"
#include "framework/core/module_registry.h"
#include "framework/core/rotate_around.h"
#include "framework/core/startup_configurator.h"
#include "framework/core/trigger_event_adapter.h"
#include "platform/reflect/type_registry.h"

namespace Tovrin::Karrow::Common {

// Registration is by hand: a new core type that game data must name needs its own line here and
// its header included above.
void RegisterFrameworkCoreTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<Module>();
    TypeRegistry::Register<ModuleRegistry>();
    TypeRegistry::Register<EventBusConfigModule>();
    TypeRegistry::Register<Configuration::StartupConfigurationPreset>();
    TypeRegistry::Register<Configuration::StartupConfigurator>();
    // Listed although it is abstract, and ahead of DestroyOnInit, which derives from it.
    TypeRegistry::Register<InitActionMonoBehaviour>();
    TypeRegistry::Register<DestroyOnInit>();
    TypeRegistry::Register<TriggerEventAdapter>();
    TypeRegistry::Register<RotateAround>();
    TypeRegistry::Register<GlobalMonoBehaviourSurrogate>();
    TypeRegistry::Register<SceneMonoBehaviourSurrogate>();
}

}  // namespace Tovrin::Karrow::Common
