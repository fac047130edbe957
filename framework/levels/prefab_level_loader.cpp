#include "framework/levels/prefab_level_loader.h"

#include "framework/core/transform_extensions.h"
#include "platform/data/assets.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/scene_manager.h"

namespace Tovrin::Karrow::Common::LevelManagement {

CLOCKRUN_DEFINE_OBJECT(PrefabLevelLoader)

void PrefabLevelLoader::Prepare(int levelIndexToLoad, PrefabLevel& levelInDatabaseToLoad) {
    // The template is built the first time its level is played, before the level playing now is
    // unloaded. Bad data in it ends the run as a scene that cannot load does: the game has no
    // level to go on with.
    try {
        levelInDatabaseToLoad.Prefab();
    } catch (const engine::DataError& e) {
        if (engine::Engine* engine = engine::Engine::TryGet())
            engine->scenes().ReportLoadFailure(
                engine::Format("level {0} ({1})", levelIndexToLoad + 1, levelInDatabaseToLoad.prefab.path()),
                e.what());
        throw;
    }
}

void PrefabLevelLoader::Unload(int, PrefabLevel&) {
    // Uses the current reference without testing it, so a live level is a precondition.
    engine::Log::Info(FormattedLoaderTypeName() + ": Unloading " + currentLevelRuntime_->name());
    // Deferred: the old level disappears at the end of the frame, not under a running callback.
    engine::Destroy(currentLevelRuntime_.Get());
}

void PrefabLevelLoader::Load(int levelIndexToLoad, PrefabLevel& levelInDatabaseToLoad) {
    const engine::GameObject* prefab = levelInDatabaseToLoad.Prefab();
    if (!prefab)
        throw KarrowCommonException(engine::Format("{0}: Level {1} has no prefab to instantiate.",
                                                   FormattedLoaderTypeName(), levelIndexToLoad));
    engine::Log::Info(FormattedLoaderTypeName() + ": Loading " + prefab->name());
    engine::GameObject& instance = engine::Instantiate(*prefab);
    SetCurrentLevelRuntime(&instance);
    Extensions::ResetLocalPosRot(instance.transform());
}

void PrefabLevelLoader::Cleanup(int, PrefabLevel&) {
    engine::Log::Info(FormattedLoaderTypeName() + ": Cleaning up");
    engine::Resources::UnloadUnusedAssets();
}

}  // namespace Tovrin::Karrow::Common::LevelManagement
