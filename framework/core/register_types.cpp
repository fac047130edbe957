#include "framework/core/register_types.h"

#include "framework/core/event_bus_config_module.h"
#include "framework/core/module_registry.h"
#include "framework/core/startup_configurator.h"
#include "platform/reflect/type_registry.h"

namespace Tovrin::Karrow::Common {

void RegisterFrameworkCoreTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<Module>();
    TypeRegistry::Register<ModuleRegistry>();
    TypeRegistry::Register<EventBusConfigModule>();
    TypeRegistry::Register<Configuration::StartupConfigurationPreset>();
    TypeRegistry::Register<Configuration::StartupConfigurator>();
}

}  // namespace Tovrin::Karrow::Common
