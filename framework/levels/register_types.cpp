/*
 * Gathers the registration of level management's types in one function; a new module or component
 * type needs its own line there before data can name it.
 */
#include "framework/levels/register_types.h"

#include "framework/levels/level_service_locator.h"
#include "framework/levels/load_first_level_on_init.h"
#include "framework/levels/prefab_level_database.h"
#include "framework/levels/prefab_level_loader.h"
#include "framework/levels/progression_manager.h"
#include "framework/levels/scene_level_database.h"
#include "framework/levels/scene_level_loader.h"
#include "platform/reflect/type_registry.h"

namespace Tovrin::Karrow::Common::LevelManagement {

void RegisterLevelTypes() {
    using engine::TypeRegistry;
    // Only concrete classes are listed, not the LevelDatabase and LevelLoader templates. Prefab
    // and scene variants are both registered, whichever a game uses.
    TypeRegistry::Register<LevelServiceLocator>();
    TypeRegistry::Register<PrefabLevelDatabase>();
    TypeRegistry::Register<SceneLevelDatabase>();
    TypeRegistry::Register<PrefabLevelLoader>();
    TypeRegistry::Register<SceneLevelLoader>();
    TypeRegistry::Register<ProgressionManager>();
    TypeRegistry::Register<LoadFirstLevelOnInit>();
}

}  // namespace Tovrin::Karrow::Common::LevelManagement
