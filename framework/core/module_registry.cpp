/*
 * Loads the single registry asset and drives the listed modules through their two start-up passes.
 */
#include "framework/core/module_registry.h"

#include "framework/core/exceptions.h"
#include "framework/core/resource_utils.h"
#include "platform/reflect/reflect.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::Common {

CLOCKRUN_DEFINE_OBJECT(Module)
CLOCKRUN_DEFINE_OBJECT(ModuleRegistry)

void ModuleRegistry::Reflect(engine::TypeBuilder<ModuleRegistry>& t) {
    t.Field("modules", &ModuleRegistry::modules);
}

// TypeName doubles as the resource path, so the asset's file name must match it.
ModuleRegistry& ModuleRegistry::Load() {
    return Utils::LoadSingleResource<ModuleRegistry>(TypeName);
}

void ModuleRegistry::Bootstrap() {
    // Slots are checked only when reached: an empty entry at index 2 throws after modules 0 and 1
    // have run their first pass.
    auto moduleAt = [this](size_t i) -> Module& {
        if (!modules[i])
            throw KarrowCommonException(engine::Format(
                "ModuleRegistry: the entry at index {0} of modules is empty.", static_cast<int>(i)));
        return *modules[i];
    };
    for (size_t i = 0; i < modules.size(); ++i) moduleAt(i).Bootstrap();
    // A separate loop, so that no second pass starts before the last first pass ends.
    for (size_t i = 0; i < modules.size(); ++i) moduleAt(i).BootstrapSecondPass();
}

void Bootstrapper::Bootstrap() {
    ModuleRegistry::Load().Bootstrap();
}

}  // namespace Tovrin::Karrow::Common
