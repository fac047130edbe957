/*
 * Applies the object definition macro to the two concrete databases and registers the level array
 * of each under the same field name, "Levels", which saved data is matched against.
 */
#include "framework/levels/prefab_level_database.h"
#include "framework/levels/scene_level_database.h"
#include "platform/reflect/reflect.h"

namespace Tovrin::Karrow::Common::LevelManagement {

CLOCKRUN_DEFINE_OBJECT(PrefabLevelDatabase)
CLOCKRUN_DEFINE_OBJECT(SceneLevelDatabase)

void PrefabLevelDatabase::Reflect(engine::TypeBuilder<PrefabLevelDatabase>& t) {
    t.Field("Levels", &PrefabLevelDatabase::levels_);
}

void SceneLevelDatabase::Reflect(engine::TypeBuilder<SceneLevelDatabase>& t) {
    t.Field("Levels", &SceneLevelDatabase::levels_);
}

}  // namespace Tovrin::Karrow::Common::LevelManagement
