/*
 * Hands the ops components to the reflection registry; a new one needs its own line here before
 * data can name it.
 */
#include "ops/register_types.h"

#include "ops/brennick_sdk.h"
#include "ops/interstitial_display_manager.h"
#include "platform/reflect/type_registry.h"

namespace Tovrin::Ops {

void RegisterOpsTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<BrennickSDK>();
    TypeRegistry::Register<InterstitialDisplayManager>();
}

}  // namespace Tovrin::Ops
