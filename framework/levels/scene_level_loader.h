#pragma once
// The level loader of scene levels: each level is a scene, loaded in place of every other scene
// (single mode) or beside them (additive mode, where the previous level's scene is unloaded first).
#include "framework/levels/level_loader.h"
#include "framework/levels/scene_level_database.h"
#include "platform/runtime/scene_manager.h"

namespace Tovrin::Karrow::Common::LevelManagement {

class SceneLevelLoader;
using SceneLevelLoaderBase = LevelLoader<SceneLevelLoader, SceneLevelDatabase, SceneLevel, engine::Scene>;

class SceneLevelLoader : public SceneLevelLoaderBase {
    CLOCKRUN_OBJECT(SceneLevelLoader, SceneLevelLoaderBase)
public:
    static constexpr const char* TypeName = "SceneLevelLoader";
    static constexpr const char* MenuName = "Tovrin/SceneLevelLoader";

    // Designer setting; in data 0 is single and 1 additive.
    engine::LoadSceneMode LevelSceneLoadMode = engine::LoadSceneMode::Single;

    SceneLevelDatabase& GetLevelDatabase() override { return SceneLevelDatabase::Instance(); }
    engine::Scene CurrentLevelRuntime() const override { return currentLevelRuntime_; }

    static void Reflect(engine::TypeBuilder<SceneLevelLoader>& t);

protected:
    void SetCurrentLevelRuntime(engine::Scene runtime) override { currentLevelRuntime_ = runtime; }
    // Throws ArgumentOutOfRangeError for a mode other than single and additive.
    bool NeedUnloadBeforeLoad() const override;
    void Unload(int levelIndexToLoad, SceneLevel& levelInDatabaseToLoad) override;
    void Load(int levelIndexToLoad, SceneLevel& levelInDatabaseToLoad) override;
    void Cleanup(int levelIndexToLoad, SceneLevel& levelInDatabaseToLoad) override;
    bool IsRuntimeLevelValid(const engine::Scene& runtimeLevel) const override {
        return runtimeLevel.IsValid();
    }

private:
    engine::Scene currentLevelRuntime_;
};

}  // namespace Tovrin::Karrow::Common::LevelManagement
