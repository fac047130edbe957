#pragma once
// The level loader of prefab levels: each level is a copy of its record's template, instantiated at
// the scene root; the previous copy is destroyed at the end of the frame.
#include "framework/levels/level_loader.h"
#include "framework/levels/prefab_level_database.h"

namespace Tovrin::Karrow::Common::LevelManagement {

class PrefabLevelLoader;
using PrefabLevelLoaderBase =
    LevelLoader<PrefabLevelLoader, PrefabLevelDatabase, PrefabLevel, engine::Ref<engine::GameObject>>;

class PrefabLevelLoader : public PrefabLevelLoaderBase {
    CLOCKRUN_OBJECT(PrefabLevelLoader, PrefabLevelLoaderBase)
public:
    static constexpr const char* TypeName = "PrefabLevelLoader";
    static constexpr const char* MenuName = "Tovrin/PrefabLevelLoader";

    PrefabLevelDatabase& GetLevelDatabase() override { return PrefabLevelDatabase::Instance(); }
    engine::Ref<engine::GameObject> CurrentLevelRuntime() const override { return currentLevelRuntime_; }

protected:
    void SetCurrentLevelRuntime(engine::Ref<engine::GameObject> runtime) override {
        currentLevelRuntime_ = std::move(runtime);
    }
    bool NeedUnloadBeforeLoad() const override { return true; }
    void Prepare(int levelIndexToLoad, PrefabLevel& levelInDatabaseToLoad) override;
    void Unload(int levelIndexToLoad, PrefabLevel& levelInDatabaseToLoad) override;
    void Load(int levelIndexToLoad, PrefabLevel& levelInDatabaseToLoad) override;
    void Cleanup(int levelIndexToLoad, PrefabLevel& levelInDatabaseToLoad) override;
    bool IsRuntimeLevelValid(const engine::Ref<engine::GameObject>& runtimeLevel) const override {
        return static_cast<bool>(runtimeLevel);
    }

private:
    engine::Ref<engine::GameObject> currentLevelRuntime_;
};

}  // namespace Tovrin::Karrow::Common::LevelManagement
