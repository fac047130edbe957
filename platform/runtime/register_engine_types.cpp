/*
 * Registers the engine's base types, from Component to Asset, with the reflection registry in a
 * single call.
 */
#include "platform/data/asset.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"

namespace engine {

void RegisterEngineTypes() {
    TypeRegistry::Register<Component>();
    TypeRegistry::Register<Behaviour>();
    TypeRegistry::Register<Transform>();
    TypeRegistry::Register<GameObject>();
    TypeRegistry::Register<Asset>();
}

}  // namespace engine
