#include "framework/levels/scene_level_loader.h"

#include "platform/data/assets.h"
#include "platform/reflect/reflect.h"

namespace Tovrin::Karrow::Common::LevelManagement {

CLOCKRUN_DEFINE_OBJECT(SceneLevelLoader)

void SceneLevelLoader::Reflect(engine::TypeBuilder<SceneLevelLoader>& t) {
    t.Field("LevelSceneLoadMode", &SceneLevelLoader::LevelSceneLoadMode);
}

bool SceneLevelLoader::NeedUnloadBeforeLoad() const {
    switch (LevelSceneLoadMode) {
        case engine::LoadSceneMode::Single:
            return false;
        case engine::LoadSceneMode::Additive:
            return true;
    }
    const std::string mode = ValueText(static_cast<int>(LevelSceneLoadMode));
    throw ArgumentOutOfRangeError("LevelSceneLoadMode", mode,
                                  "LevelSceneLoadMode is out of range with a value of " + mode);
}

void SceneLevelLoader::Unload(int, SceneLevel&) {
    engine::Log::Info(FormattedLoaderTypeName() + ": Unloading " + currentLevelRuntime_.path());
    // Not waited for: the scene and its objects go at the end of the frame.
    engine::SceneManager::Current().UnloadSceneAsync(currentLevelRuntime_);
}

void SceneLevelLoader::Load(int, SceneLevel& levelInDatabaseToLoad) {
    const std::string& path = levelInDatabaseToLoad.SceneReference();
    engine::Log::Info(FormattedLoaderTypeName() + ": Loading " + path);
    // The load completes at the end of the frame; the handle it returns is the scene's from then on
    // (a lookup by path now could find the old copy of a reloaded scene).
    SetCurrentLevelRuntime(engine::SceneManager::Current().LoadScene(path, LevelSceneLoadMode));
}

void SceneLevelLoader::Cleanup(int, SceneLevel&) {
    engine::Log::Info(FormattedLoaderTypeName() + ": Cleaning up");
    engine::Resources::UnloadUnusedAssets();
}

}  // namespace Tovrin::Karrow::Common::LevelManagement
